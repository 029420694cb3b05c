// The tables and their managers, in the order of loading: a table may refer to those above it.
#include "activities/Activities.h"
#include "beauty/Beauty.h"
#include "client/room/AdressCfg.h"
#include "family/Family.h"
#include "game/start/Wiring.h"
#include "minigames/Minigames.h"
#include "park/Park.h"
#include "pet/look/PetEffectMgr.h"
#include "petai/play/NAIActionMgr.h"
#include "petai/play/NAIAnimMgr.h"
#include "petai/play/NAIBehaviorMgr.h"
#include "race/Race.h"
#include "relations/Relations.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "store/TradeMgr.h"
#include "travel/Travel.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetGrowMgr.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/pet/PracticeData.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {

// Passes the game's configuration tables one by one from the TableSource to the classes that keep
// them, each through a setter of its own. The order of the calls is the order of loading, so a new
// table goes below those it refers to. Each call also picks Plain or Worded, and the choice
// belongs to the table: cfg_item is read with Plain, its descriptions in cfg_item_des with Worded.
// Names are plain strings, so the compiler cannot catch a mistyped one. The table "cfg" is not in
// this list, as CheckChannel gives it to TsCfgMgr before the Preload scene is loaded.
void Wiring::LoadTables([[maybe_unused]] const TableSource& tables) {
    ItemMgr::i().SetPaintFindXml(tables.Plain("cfg_paint_find"));
    // The items come this early because tables further down, such as the shop's, may refer to
    // them.
    ItemMgr::i().SetXml(tables.Plain("cfg_item"));
    ItemMgr::i().SetItemDesXml(tables.Worded("cfg_item_des"));
    ShopMgr::i().SetXml(tables.Plain("cfg_shop"));
    PracticeMgr::i().SetXml(tables.Worded("cfg_practice"));
    InterMgr::i().SetXml(tables.Plain("cfg_inter"));
    MiniGameMgr::i().SetXml(tables.Plain("miniGames"));
    MiniGameMgr::i().SetTravelXml(tables.Plain("travelMiniGames"));
    MiniGameMgr::i().SetStoryXml(tables.Plain("miniStory"));
    // The story's process, option and consume tables are read with Worded, unlike the three tables
    // above them that go to the same manager. They follow miniStory so that their rows may refer
    // to its stories.
    MiniGameMgr::i().SetProcessXml(tables.Worded("miniStoryProcess"));
    MiniGameMgr::i().SetOptionXml(tables.Worded("miniStoryOption"));
    MiniGameMgr::i().SetConsumeXml(tables.Worded("miniStoryConsume"));
    // These setters are called on the class, without i(), as are those of TradeMgr, PetPrimpMgr
    // and RaceMgr below.
    FireworksMgr::SetFireworkXml(tables.Plain("park_firework_cfg"));
    FireworksMgr::SetFireworkEffectXml(tables.Worded("park_firework_view_cfg"));
    TradeMgr::SetXml(tables.Plain("marketFee"));
    PetPrimpMgr::SetCfgXml(tables.Worded("cfg_mlxc"));
    ZExchangeMgr::i().SetParseXML(tables.Plain("cfg_pay_exchange"));
    CommonActivityMgr::SetXml(tables.Worded("cfg_activity"));
    // The race tables outlive RaceMgr::Drop(), which ClearPlayerData calls at a logout: the
    // player's counts and rankings go, these stay for the next player.
    RaceMgr::SetXml(tables.Plain("race"));
    RaceMgr::SetXmlAward(tables.Plain("race_award"));
    GiftMgr::i().SetXml(tables.Plain("cfg_gift"));
    PetTypeCfgMgr::i().SetXml(tables.Plain("cfg_pettype"));
    PetPartCfgMgr::i().SetXml(tables.Plain("cfg_petpart"));
    TaskMgr::i().SetXml(tables.Worded("cfg_task"));
    AchievementMgr::i().SetXml(tables.Worded("cfg_achieve"));
    UserGuideMgr::i().SetXml(tables.Worded("cfg_userGuide"));
    FacePrototypeTable::i().SetXml(tables.Plain("faceCfg"));
    ParkLobbyHousePrototypeTable::i().SetXml(tables.Worded("parkLobbyHouseCfg"));
    ParkFacilityCfg::i().SetXml(tables.Plain("facilityCfg"));
    VipMgr::i().SetXml(tables.Worded("cfg_Vip"));
    PetEffectMgr::i().SetXml(tables.Plain("cfg_pet_effects"));
    PetGrowMgr::i().SetXml(tables.Plain("cfg_petgrow"));
    AdressCfg::i().SetXml(tables.Plain("adress_cfg"));
    // Five award tables share this manager, each with its own setter, so a table handed to a
    // neighbour's setter would compile and fill the wrong list. Only cfg_charge_awards is read
    // with Worded.
    LoginAwardsMgr::i().SetXml(tables.Plain("cfg_login_awards"));
    LoginAwardsMgr::i().SetXmlContinueAwards(tables.Plain("cfg_login_continue_awards"));
    LoginAwardsMgr::i().SetChargeXML(tables.Worded("cfg_charge_awards"));
    LoginAwardsMgr::i().SetInviteXML(tables.Plain("cfg_invite_awards"));
    LoginAwardsMgr::i().SetSuperInviteXML(tables.Plain("cfg_super_invite_awards"));
    ParkMgr::i().SetParkInterXml(tables.Worded("park_cfg"));
    // The folder is part of the name, so Plain is given "nai/cfg_naianimation" whole. The six nai
    // tables end with cfg_nai, which may refer to the five before it, while none of those can
    // count on it being there yet.
    NAIAnimMgr::i().SetXml(tables.Plain("nai/cfg_naianimation"));
    NAIActionMgr::i().SetXml(tables.Plain("nai/cfg_naiaction"));
    NAIActionMgr::i().SetCrossXML(tables.Plain("nai/cfg_naiaction_cross"));
    NAIBehaviorMgr::i().SetXml(tables.Plain("nai/cfg_naibehavior"));
    NAIStateMgr::i().SetXml(tables.Plain("nai/cfg_naistate"));
    NAIMgr::i().SetXml(tables.Plain("nai/cfg_nai"));
    BubbleMgr::i().SetXml(tables.Plain("cfg_bubble"));
    CharactersFilter::SetXml(tables.Plain("charactersFilterCfg"));
    FamilyMgr::i().SetXmlFamilyLevel(tables.Worded("cfg_family_level"));
    FamilyMgr::i().SetXmlFamilyPosition(tables.Worded("cfg_family_position"));
    FamilyMgr::i().SetXmlFamilyPower(tables.Worded("cfg_family_power"));
    FamilyMgr::i().SetXmlFamilyStorageLevel(tables.Worded("cfg_family_storage_level"));
    PetDonateMgr::SetBlessingStageXml(tables.Worded("donate_blessing_stage"));
    PetDonateMgr::SetBlessingTypeXml(tables.Worded("donate_blessing_type"));
    PetDonateMgr::SetJobXml(tables.Plain("donate_job"));
    PetDonateMgr::SetBlessingCompoundFeeXml(tables.Plain("donate_fee"));
    // Comes after donate_job and donate_blessing_type, so that its rows may refer to both.
    PetDonateMgr::SetJobBlessingXml(tables.Worded("donate_job_blessing"));
    TravelMgr::i().SetXmlMapPositionCfg(tables.Plain("TravelScenePos"));
    TravelMgr::i().SetXmlCountryCfg(tables.Worded("cfg_travel_country"));
    TravelMgr::i().SetXmlTravelItemCfg(tables.Plain("cfg_travel_item"));
    TravelMgr::i().SetXmlScenePaintCfg(tables.Plain("TravelScenePaintCfg"));
    TravelMgr::i().SetXmlTravelCombineItemCfg(tables.Plain("cfg_travel_combine"));
    // Names are passed exactly as they stand, here with cfg at both ends; nothing in this function
    // adds a prefix or a suffix.
    TravelMgr::i().SetXmlTravelMarkEventCfg(tables.Worded("cfg_travel_mark_event_cfg"));
}

}  // namespace tamsel
