// The script of the scene "Preload": it leads to the scene "Global", after tearing down the former game if there is
// one.
#pragma once

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class PreLoadUI final : public Component {
public:
    /// Left by the root object when it logs out.
    static inline VoidVoidDelegate preAwakeCall;

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void Start() override;

    void CheckOBB();
    void LoadFirstLvl();
    Routine WaitToGc();

    // Messages of the downloader of the expansion file.
    void DownLoadCompleted(const std::string& text);
    void DownLoading(const std::string& text);
    void DownLoadingMsg(const std::string& text);
};

}  // namespace tamsel
