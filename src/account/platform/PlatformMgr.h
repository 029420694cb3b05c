// Knows which adapter serves which channel code, and routes the native layer's answers to it.
#pragma once

#include <map>
#include <memory>

#include "world/platform/IPlatform.h"

namespace tamsel {

/// It and its adapters outlast a logout.
class PlatformMgr {
public:
    static PlatformMgr& GetInstance();

    /// Starts the iOS store.
    void Init(const std::string& appId, const std::vector<std::string>& productIds);

    template <std::derived_from<IPlatform> T>
    void AddPlatform(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            typeDict[name] = []() -> std::unique_ptr<IPlatform> { return std::make_unique<T>(); };
    }

    /// Made at the first request. Null for a code without an adapter.
    Ref<IPlatform> GetPlatform(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        return dynamic_cast<T&>(*GetPlatform(name));
    }

    void DoNativeCallback(const Ptr<JSONObject>& json);
    /// Asks the server to credit the payments that reached it since it last did.
    static void AskPayments();

private:
    PlatformMgr();

    std::map<std::string, std::unique_ptr<IPlatform> (*)()> typeDict;
    std::map<std::string, std::unique_ptr<IPlatform>> platformDict;
};

}  // namespace tamsel
