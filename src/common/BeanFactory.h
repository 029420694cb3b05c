// Single objects by name, each made on first use and dropped at logout.
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ptr.h"

namespace tamsel {

/// Which type stands behind a key.
class BeanMap {
public:
    using Maker = std::any (*)();

    static BeanMap& GetInstance() {
        static BeanMap instance;
        return instance;
    }

    template <class T>
    void AddBean(const std::string& key) {
        beanMap[key] = [] { return std::any(engine::New<T>()); };
    }

    /// What makes an object of the registered type, or null.
    Maker GetType(const std::string& key) const { return beanMap.contains(key) ? beanMap.at(key) : nullptr; }

private:
    std::map<std::string, Maker> beanMap;
};

class BeanFactory {
public:
    template <class T>
    static void PutBean(const std::string& key) {
        BeanMap::GetInstance().AddBean<T>(key);
    }

    template <class T>
    static void PutBean(const std::string& key, engine::Ptr<T> obj) {
        beanObjMap[key] = std::move(obj);
    }

    /// Null for an unknown key. Throws unless `T` is the type that the key was registered with.
    template <class T>
    static engine::Ptr<T> GetInstance(const std::string& key) {
        if (!beanObjMap.contains(key)) {
            const BeanMap::Maker make = BeanMap::GetInstance().GetType(key);
            if (!make) return nullptr;
            beanObjMap[key] = make();
        }
        const auto* object = std::any_cast<engine::Ptr<T>>(&beanObjMap.at(key));
        if (!object) throw engine::Error("the object \"{}\" is of another type", key);
        return *object;
    }

    /// Forgets the objects. The types stay registered.
    static void LogoutGC() { beanObjMap.clear(); }

private:
    static inline std::map<std::string, std::any> beanObjMap;
};

}  // namespace tamsel
