// The interface root with the game's texts and art, and a window that holds one of each shared part.
#pragma once

#include <gtest/gtest.h>

#include "common/TsCfgMgr.h"
#include "tools/drive/Driver.h"
#include "ui/CommonInputAblePair.h"
#include "ui/TsTabButton.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"

namespace tamsel {

// Base of the window tests: each one starts in a freshly loaded scene with texts and settings in
// place, and ends by checking the driver for faults.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The overlay comes before the scene, so that the scene is loaded with the fixture's files
        // already laid over the game's.
        driver.Run("overlay tests/fixtures/windows\n scene Windows");
        driver.Start();
        LangMgr::SetXml(Resources::FindText("xml/lan/cn/txt").value());
        TsCfgMgr::i().SetXml(Resources::FindText("xml/lan/cn/cfg").value());
        driver.Wait(0.1);
    }
    void TearDown() override {
        TipMgr::GC();
        driver.CheckFaults();
    }

    /// A call-back that leaves a word in `heard`.
    VoidVoidDelegate Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    using Words = std::vector<std::string>;

    drive::Driver driver;
    Words heard;
};

class SampleRow final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override { BIND_FIELDS(bind, lblName); }
    void SetData(const Ptr<TsWrapItemData>& data, int) override {
        // Shows the element's id and not the row's place, so a test can tell which element a
        // reused row holds.
        lblName->SetText(fmt::format("row{}", data->id));
        ++bindings;
    }

    // Shared by all rows and never reset here, so a test sets it to 0 before it counts.
    static inline int bindings = 0;
    Ref<Label> lblName;
};

class SampleUI final : public TsWindow<SampleUI> {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, list, strip, pair);
        BIND_HANDLERS(bind, OnClickTab, OnClickOnce, GC);
    }
    // Appends instead of replacing, which keeps the order of the tabs as well as the last one.
    void OnClickTab(const TabParam& tab) { tabs += tab.tabParam; }
    void OnClickOnce() { ++clicks; }

    Ref<TsUIWrapContent> list, strip;
    Ref<CommonInputAblePair> pair;
    std::string tabs;
    int clicks = 0;
};

inline TsUIWrapContent::List Elements(int count) {
    TsUIWrapContent::List elements;
    // Ids run from 0 to count - 1 and equal the places in the list, so element 7 reads "row7". A
    // count of 0 gives an empty list.
    for (int id = 0; id < count; ++id) elements.emplace_back(New<TsWrapItemData>())->id = id;
    return elements;
}

}  // namespace tamsel
