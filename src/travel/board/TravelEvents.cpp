// The board's checks: what a landing shows before the question, and how its answer shows. The journey decides what
// a landing asks and takes in what its answer changes.
#include <algorithm>
#include <cstdlib>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "lang/LocalLang.h"
#include "minigames/Minigames.h"
#include "pet/Pet.h"
#include "travel/board/TravelMapScene.h"
#include "travel/board/TravelPickups.h"
#include "travel/board/ui/TravelShopUI.h"
#include "travel/board/ui/TravelTakePhotoUI.h"
#include "travel/ui/TravelNoticeUI.h"
#include "ui/TipMgr.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

namespace Event = E_MAP_CHECK_EVENT_TYPE;
namespace Notice = E_TRAVEL_EVENT_NOTICE_TYPE;

// In seconds, but for the scale: the bomb appears 0.1 after the landing is shown and stays 1.5, so
// the dog changes its look about 1.6 after the notice.
constexpr float BombDelay = 0.1f, BombSeconds = 1.5f, BombScale = 3;
constexpr int BombHours = 2;

void Play(const char* sound) {
    // Without an audio factory the board simply stays silent.
    if (const auto audio = AudioFactory::i()) audio->PlaySound(sound);
}

std::string Icon(const char* name) {
    return fmt::format("{}{}", TravelConst::ICON_FILE_PATH, name);
}

/// "You got" and how many of what.
std::string Got(const std::string& what, int num) {
    return LocalLang::MiniGames::FANFANLE_TIPS_SUCC() + TravelMgr::Times(what, num);
}

/// Coins can be lost on a space as well as found: "Lost" and how many.
std::string GotOrLost(const std::string& what, int num) {
    // The word carries the sign, so the number is shown positive: -20 reads as "Lost" with 20, and
    // 0 or more goes to Got.
    return num < 0 ? LocalLang::LOST() + TravelMgr::Times(what, -num) : Got(what, num);
}

/// Where coins and bones of that item fly to.
Vec2 PurseOf(std::string_view item) {
    // Anything that is not one of the two kinds of bone, gold included, goes to the purse.
    if (item == ItemConstants::ITEM_BONE_ID) return TravelMapScene::BonePoint;
    if (item == ItemConstants::ITEM_BIND_BONE_ID) return TravelMapScene::BoundBonePoint;
    return TravelMapScene::PursePoint;
}

// Walks the whole subtree, because a model's renderers may sit on its children. The queue is
// written to the shared materials, so whatever else uses them takes it too.
void SetMaterialsQueue(Node& node, int added) {
    if (const Ref<Renderer> look = node.GetComponent<Renderer>())
        for (const Ptr<Material>& material : look->SharedMaterials()) material->SetQueue(3500 + added);
    for (const Ref<Node>& child : node.Children()) SetMaterialsQueue(*child, added);
}

}  // namespace

// Landing

void TravelMapScene::DoEvent(const EventData& data) {
    // Land decides how the landing begins, and this only plays it out. A mark event shows its text
    // or price first, a pick-up plays before the question is sent, and Done leaves nothing to
    // start here.
    switch (TravelMgr::i().Land(data)) {
        case LandingStart::Mark: return CommonDoEvent(data);
        case LandingStart::PickUpFirst: {
            const Ref<Node> icon = IconOf(data->nCheckIndex);
            if (!icon)
                return DebugTool::LogError("[TravelMapScene.DoEvent] m_goodsItemTtDict not contain the checkIndex");
            // The question goes out from the pick-up's callback, not beside it, so the answer
            // cannot show before the pick-up has called back.
            if (const Ref<TravelPickedMarkCase> mark = icon->GetComponent<TravelPickedMarkCase>())
                mark->PickUp(Callback([this, data] { SendTriggerMsg(data, false); }));
            return;
        }
        case LandingStart::Done: return;
    }
}

// A free event notes its text and asks the server at once. One with a price waits for the player's
// choice: OK pays and sends, Cancel ends the landing with nothing asked or taken.
void TravelMapScene::CommonDoEvent(const EventData& data) {
    Play(AudioConst::TRAVEL_EVENT);
    const TravelMarkEventItemCfg* row = TravelMgr::i().GetMarkCfgItem(data->eventId);
    if (!row) return;
    const auto cancel = [] { TravelMgr::i().journey.EndLanding(); };
    // The event and a copy of its row are captured by value, since the player answers after this
    // method has returned and its locals are gone.
    const auto pay = [data, row = *row] {
        const TravelVerdict verdict = TravelMgr::i().PayMark(data, row);
        // Sent needs no word here, as the reply brings its own notice. Of the refusals, PoorGold
        // is named and the others read as too few bones.
        if (verdict != TravelVerdict::Sent)
            TravelNoticeUI::Note(verdict == TravelVerdict::PoorGold ? LocalLang::POOR_GOLD : LocalLang::POOR_BONE);
    };
    switch (row->noticeType) {
        case Notice::E_NORMAL_TEXT: TravelNoticeUI::Note(row->strNotice); return SendTriggerMsg(data, false);
        case Notice::E_CONFIRM_COST_GOLD:
        case Notice::E_CONFIRM_COST_BONE:
            return TipMgr::i().Confirm("", row->strNotice, LocalLang::OKBTN, Callback(pay), LocalLang::CANCEL,
                                       Callback(cancel));
        default: return;
    }
}

// The question and its answer

void TravelMapScene::SendTriggerMsg(const EventData& data, bool bRepeat) {
    TravelMgr::i().AskLanding(data, bRepeat);
}

void TravelMapScene::DestroyEventObj(int checkIndex) {
    // Only the journey is told here; the picture and its entry in the dictionary go in RemoveIcon.
    TravelMgr::i().journey.Settle(checkIndex);
}

void TravelMapScene::RemoveIcon(int checkIndex) {
    if (const Ref<Node> icon = IconOf(checkIndex)) icon->Destroy();
    // The entry is dropped even when no icon was found for the check.
    m_goodsItemTtDict.erase(checkIndex);
}

// Shows a landing's answer by its type. Some types only put up a notice, some open a window, and
// those with something to collect go through ShowGoods, ShowCoins or LightColor, which look for
// the check's icon.
void TravelMapScene::TriggerCheckEventCallBackFunc(const TravelLanding& landing) {
    const int checkIndex = landing.check, num = landing.num;
    switch (landing.type) {
        case Event::E_NONE: return TravelNoticeUI::Note(LocalLang::NOTHING_HAPPENED);
        case Event::E_GOOD_ITEM: return ShowGoods(checkIndex, landing.sentType, landing.itemId, num);
        case Event::E_ENERGY: {
            // Three wordings: 5 reads as "You got" with 5; -3 from an event with an id reads as
            // "Lost" with 3; -3 without an event id takes the map's own phrase and keeps the sign,
            // ending in " -3". Zero counts as a gain.
            std::string text;
            if (num >= 0)
                text = LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(LocalLang::ENERGY(), num);
            else if (landing.eventId != 0)
                text = LocalLang::LOST + TravelMgr::Times(LocalLang::ENERGY(), -num);
            else
                text = GetDecreasePowerDes(TravelMgr::i().m_nCurrentMapId) + LocalLang::ENERGY() + " " +
                       std::to_string(num);
            return TravelNoticeUI::Note(text, Icon("nengliang"));
        }
        case Event::E_EXP: {
            const std::string text = LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(LocalLang::EXP(), num);
            // A plain landing gets the notice alone; otherwise the text is handed to the coin that
            // flies from the icon.
            if (landing.Plain()) return TravelNoticeUI::Note(text);
            if (const Ref<Node> icon = IconOf(checkIndex))
                if (const Ref<TravelCoinPicked> coin = icon->GetComponent<TravelCoinPicked>()) {
                    // The target is set before PickUp, which starts the flight towards it.
                    coin->targetPos = ExpPoint;
                    coin->PickUp(text, GameTool::GetIcon(ItemConstants::ITEM_EXP_ID));
                }
            return;
        }
        case Event::E_SHOP: Play(AudioConst::MYSTERIOUS_SHOP); return TravelShopUI::OpenUI();
        case Event::E_TAKE_PHOTO: return TravelTakePhotoUI::OpenUI();
        case Event::E_COLOR_SIGN: return LightColor(checkIndex, landing.subType);
        // Both moves share a sound and differ only in the text. This shows the notice and does not
        // move the dog.
        case Event::E_SHIFTING_FORWARD:
        case Event::E_SHIFTING_BACK:
            Play(AudioConst::TRAVEL_EVENT);
            return TravelNoticeUI::Note(landing.type == Event::E_SHIFTING_BACK ? LocalLang::MOVE_BACK(num)
                                                                               : LocalLang::MOVE_FORWARD(num));
        case Event::E_TREASURE_CASE: return TravelNoticeUI::Note(LocalLang::NOTHING_IN_QUESTION);
        case Event::E_GOLD_MONEY:
            // Caught before ShowCoins, which would otherwise announce a gain of 0.
            if (num == 0) return TravelNoticeUI::Note(LocalLang::NOTHING_IN_QUESTION);
            // Gold may be lost as well as found, so it uses GotOrLost, and it flies only when the
            // landing is not plain. The bone cases below ask for the flight every time.
            return ShowCoins(checkIndex, GotOrLost(LocalLang::GOLD, num), ItemConstants::ITEM_GOLD_ID,
                             !landing.Plain());
        // Both kinds of bone read the same in the text; the item id separates their icons and the
        // points they fly to.
        case Event::E_BIND_BONE_MONEY:
            return ShowCoins(checkIndex, Got(LocalLang::BONE, num), ItemConstants::ITEM_BIND_BONE_ID, true);
        case Event::E_BONE_MONEY:
            return ShowCoins(checkIndex, Got(LocalLang::BONE, num), ItemConstants::ITEM_BONE_ID, true);
        case Event::E_MINI_GAME: return TravelLuckyNumberUI::OpenUI();
        // The notice shows at once, while the blast runs on its own timers.
        case Event::E_BOMB: TravelNoticeUI::Note(LocalLang::BOMB_BLACK); return LoadBombRes();
        case Event::E_MOVE_TO_NEAREAST_COLOR: return TravelNoticeUI::Note(LocalLang::MOVE_TO_NEXT_COLOR);
        case Event::E_DOUBLE_DICE: return TravelNoticeUI::Note(LocalLang::TWO_DICE_NEXT_ROUND);
        case Event::E_PET_BE_DIRTY: return TravelNoticeUI::Note(LocalLang::E_PET_DIRTY);
        default: return;  // 1, 2, 3, 5, 6 and what is unknown show nothing and leave the check open
    }
}

// Picks between a pick-up played on the check's icon and a plain notice. The notice settles the
// check here; where a pick-up plays, this method settles nothing itself.
void TravelMapScene::ShowGoods(int checkIndex, int sentType, const std::string& itemId, int num) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    // Reads item without a check, so it may be called only after the null test below.
    const auto notice = [&] {
        TravelNoticeUI::Note(LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(item->Name(), num),
                             GameTool::GetIcon(item->sId));
        DestroyEventObj(checkIndex);
    };
    // An item that the tables don't know still settles its check, after saying that nothing was
    // found.
    if (!item) return TravelNoticeUI::Note(LocalLang::NOTHING_IN_QUESTION), DestroyEventObj(checkIndex);
    // The sent type is the check's own, which can differ from the answer's: a treasure case that
    // turns out to hold goods arrives here as goods, and its content is only noted.
    if (sentType == Event::E_TREASURE_CASE) return notice();
    const Ref<Node> icon = IconOf(checkIndex);
    // Souvenirs have a pick-up component of their own and don't reach the notice below.
    if (item->Type() == ItemTypes::Collects) {
        if (icon)
            if (const Ref<TravelPickedSouvenir> souvenir = icon->GetComponent<TravelPickedSouvenir>())
                souvenir->PickUp(item);
        return;
    }
    if (icon)
        if (const Ref<TravelPickedNormalGoods> goods = icon->GetComponent<TravelPickedNormalGoods>())
            return goods->PickUp(item);
    notice();
}

// Tries the flight first. With no flight asked for, no icon on the check or no coin component on
// it, the text becomes a notice and the check is settled here.
void TravelMapScene::ShowCoins(int checkIndex, const std::string& text, const char* iconItem, bool flies) {
    const std::string icon = GameTool::GetIcon(iconItem);
    if (flies)
        if (const Ref<Node> node = IconOf(checkIndex))
            if (const Ref<TravelCoinPicked> coin = node->GetComponent<TravelCoinPicked>())
                return coin->targetPos = PurseOf(iconItem), coin->PickUp(text, icon);
    TravelNoticeUI::Note(text, icon);
    DestroyEventObj(checkIndex);
}

void TravelMapScene::LightColor(int checkIndex, int color) {
    // A colour that is none lights nothing.
    if (!E_MAP_CHECK_COLOR_TYPE::IsColor(color)) return;
    // The icon may be gone or may hold no picture; then nothing is lit.
    const Ref<Node> icon = IconOf(checkIndex);
    const Ref<Picture> picture = icon ? icon->GetComponent<Picture>() : nullptr;
    const Ptr<Texture> lit = EngineTools::GetResources<Texture>(GetLightColorTtPath(color));
    if (picture) {
        picture->SetTexture(lit);
        // The icon itself stays, now lit, and a second picture under the root is the one that is
        // picked up. The icon's local pose is copied unchanged, so the two line up only as long as
        // both parents share one space.
        const Ref<Node> copy = Node::Create("lit", &rootTrans->GetNode());
        const Ref<Picture> light = copy->AddComponent<Picture>();
        light->SetTexture(lit);
        light->SetPivot(picture->Layout().pivot);
        copy->SetLocalPose(icon->LocalPosition(), icon->LocalRotation(), icon->LocalScale());
        // One above the icon, so that the copy is drawn over it.
        light->SetDepth(picture->Depth() + 1);
        light->SetSize(picture->Size());
        copy->GetOrAddComponent<TravelColorPicked>()->PickUp(color);
    }
}

// Texts and pictures

std::string TravelMapScene::GetDecreasePowerDes(int mapId) {
    // Used when power is lost without an event id. Maps 1, 2, 4 and 5 have their own phrase; 3 and
    // the others say "Lost".
    switch (mapId) {
        case 1: return LocalLang::FALAO_ZUZHOU;
        case 2: return LocalLang::CHASED_BY_YEAR_MONSTER;
        case 4: return LocalLang::MEET_SCARED_BOX;
        case 5: return LocalLang::MEET_MONSTER;
        default: return LocalLang::LOST;
    }
}

std::string TravelMapScene::GetColorTtName(int color) {
    return std::string(E_MAP_CHECK_COLOR_TYPE::Name(color));
}

std::string TravelMapScene::GetLightColorTtName(int color) {
    // The lit picture is named after the plain one with "_01" added, so each colour needs a
    // texture of that name under the icon path.
    return GetColorTtName(color) + "_01";
}

std::string TravelMapScene::GetLightColorTtPath(int color) {
    return TravelConst::ICON_FILE_PATH + GetLightColorTtName(color);
}

// The bomb

void TravelMapScene::LoadBombRes() {
    // The board may change during the delay, so the dog is tested when the timer fires. Without a
    // template or a dog the chain stops here and DoBombCallBack is not reached.
    Invoke(BombDelay, [this] {
        const std::string path = TravelMgr::BombTemplate();
        if (path.empty() || !petTrans) return;
        const Ref<Node> bomb = Instantiate(path, &rootTrans->GetNode());
        Play(AudioConst::PARK_BOON);
        bomb->SetLocalScale(Vec3(BombScale));
        bomb->SetEuler(Vec3(0));
        // The same x and y as the dog, with 100 less in z. The bomb hangs under the root, so this
        // fits a dog whose position is measured from there too.
        bomb->SetLocalPosition(petTrans->LocalPosition() - Vec3(0, 0, 100));
        // Gives the bomb's materials queue 3501, which is 3500 and the 1 added.
        SetMaterialsQueue(*bomb, 1);
        // The bomb is removed first, and only then does the dog take its blackened look.
        Invoke(BombSeconds, [this, bomb] {
            Destroy(bomb);
            DoBombCallBack();
        });
    });
}

// Tests the dog again, as another 1.5 seconds have passed. The look changes even if the dog has no
// record; the record only keeps how long it lasts.
void TravelMapScene::DoBombCallBack() {
    if (!petTrans) return;
    if (const Ref<BasePetScript> look = petTrans->GetComponent<BasePetScript>()) {
        if (const Ptr<PetData> pet = BasePetScript::RecordOf(*petTrans))
            pet->boonExpire = DateTime::Now().AddHours(BombHours);
        if (const auto dress = PetDressMgr::i()) dress->HidePetAllDress(*petTrans);
        look->SetToBomed();
    }
}

}  // namespace tamsel
