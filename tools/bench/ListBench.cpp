#include "engine/render/Graphics.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "ui/TsUIWrapContent.h"

namespace bench {
namespace {

using namespace tamsel;

class BenchRow final : public TsWrapItemAttr {
    void Bind(Binder& bind) override { BIND_FIELDS(bind, lblName); }
    void SetData(const Ptr<TsWrapItemData>& data, int) override {
        lblName->SetText(fmt::format("Dog {:04}", data->id));
    }

    Ref<Label> lblName;
};
REGISTER_COMPONENT(BenchRow);

/// The time for a hundred frames that scroll through the last forty rows of a list.
double ScrollMs(TsUIWrapContent& list, int rows) {
    TsUIWrapContent::List elements;
    for (int id = 0; id < rows; ++id) elements.emplace_back(New<TsWrapItemData>())->id = id;
    list.SetItemList(elements);

    ScrollView& view = *list.GetScrollView();
    return MedianMs(3, [&] {
        for (int frame = 0; frame < 100; ++frame) {
            view.SetOffset(view.Range() - frame * 0.4f * list.itemSize);
            Engine::Current().Step();
            Graphics::Measure();
        }
    });
}

BENCH(RecycledList) {
    drive::Driver driver;
    driver.Run("overlay tests/fixtures/windows\n scene LongList\n wait 1");
    TsUIWrapContent& list = *Node::FindInScene("list")->GetComponent<TsUIWrapContent>();

    // In turns, so that whatever else the machine is doing weighs on both alike.
    std::vector<double> ratios;
    for (int round = 0; round < 21; ++round) ratios.push_back(ScrollMs(list, 5000) / ScrollMs(list, 50));
    std::ranges::sort(ratios);
    Report("list_scroll_ratio", ratios[ratios.size() / 2], 1.2, "scrolling a list of 5,000 rows against one of 50");
}

}  // namespace
}  // namespace bench
