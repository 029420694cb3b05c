// What an item id says about its item, and the ids that the game knows by name.
//
// An id is eight hexadecimal digits: one for the type, two for the sub-type, and five that number the item.
#pragma once

#include <string>
#include <string_view>

namespace tamsel {

enum class ItemTypes { None = 0, Cloth = 1, Consumables = 2, Collects = 3, Paint = 4, Other = 6, Bone = 7 };

// A sub-type is a plain number whose meaning depends on the type: `item->Is(ItemTypes::Paint, PaintSubs::Bed)`.

// clang-format off
namespace ClothSubs {
enum : int {
    Hat = 1, Necklace, Cloth, Trousers, Shoes, Glass, Dress, Decoration, DecorationShoulder, DecorationHead,
    DecorationFace, DecorationTail,
    Skin = 241, Mask, Sign, EyeBall, Sign_Special, Sign_Custom, Sign_Color, Sign_Color_Custom,
};
}

namespace ConsumablesSubs {
enum : int {
    Food = 1, Water, TrainCookies, Medicine, Power, Shampoo, HairBrush,
    ChengZhangKuaiLe = 8,  ///< Lets a dog grow again.
    FanLaoHuanTong = 9,    ///< Makes it a puppy again.
    QingChunYongZhu = 10,  ///< Stops its growth, or takes an effect off it.
    SuperChunChun = 11,    ///< Fills every need and sends it to sleep.
    Ball = 12, Frisbee, ToyDoll, Balloon, SpecialShampoo, Battery, PetBlessing, MysteriousBlessing,
    MysteriousSign = 20, MysteriousSignCustom, MysteriousSignColor, MysteriousSignColorCustom,
};
}

/// Furniture, papers and the parts of a street house.
namespace PaintSubs {
enum : int {
    Bed = 1, Sofa, Chair, Table, Pot, Rug, Curtain, Couplet, Wallpaper, Floor,
    Mattress = 11, Bureau, WallLamp, WashBasin, BathingPool,
    Toilet = 17, Fence, YardDecoration, RecreationFacility,
    StreetDoor = 21, StreetWindow, StreetHouse, StreetFence, StreetLamp, StreetPlate,
    PhotoAlbum = 27, FamilyFlag, Staircase, FloorLamp,
    DoorPaper = 32, MsgBoard, LobbyDoor, LobbyWindow, BedRoomWindow, StreetPlant, StreetFloor, StreetDecoration,
    Flower = 40, Pendant, YardTree, CourtyardDecoration, YardToy, YardFence, StaircaseWallpaper, Balcony, YardRug,
    HotAirBallon = 49, TV, TVWall, Nianshou,
};
}

namespace OtherSubs {
enum : int {
    Dog = 1, AdoptCard, PostponeCard, ExpCard, ExtensionBagCard, ExtensionDepotCard, BtyTickets,
    Shit = 9, Gold, Bone, BindBone, Chest, VipExtremeCard, GiftBag, Energy, Envelope, HolidayVirtualItem, AirTicket,
    ChestKey = 20, EGG,
    BoneToCoin = 255,
};
}

namespace CollectsSubs { enum : int { Egypt = 1, SpringFestival }; }
namespace BoneSubs { enum : int { AND = 1, IOS, WEB }; }
/// The sub-sub-types of a pot.
namespace PotSubs { enum : int { Beauty_Cup = 4 }; }
// clang-format on

enum class CurrencyType {
    Gold,
    Bone,         ///< Paid and bound bones together.
    Cash,         ///< Real money.
    BoneNotBind,  ///< Paid bones only.
    JIFEN,        ///< Points.
};

namespace ItemConstants {

inline constexpr int TYPE_MASK = 0x70000000;
inline constexpr int SUB_MASK = 0x0FF00000;
inline constexpr int TYPE_SUB_MASK = TYPE_MASK | SUB_MASK;

// The low fields overlap: the kind of item decides which apply.
inline constexpr int BLESSING_STAGE_MASK = 0x000FF000;
inline constexpr int SUB_SUB_MASK = 0x0000FF00;
inline constexpr int BLESSING_TYPE_MASK = 0x000000FF;
inline constexpr int TYPE_MASK_000FF000 = BLESSING_STAGE_MASK;
inline constexpr int TYPE_MASK_7FFFF000 = TYPE_SUB_MASK | BLESSING_STAGE_MASK;

inline constexpr int BLESSING_MAX_STAGE = 6;

// Kinds of item, to compare with `id & TYPE_SUB_MASK`.
inline constexpr int TYPE_SIGN_SYSTEM = 0x1F300000;
inline constexpr int TYPE_SIGN_SPECIAL = 0x1F500000;
inline constexpr int TYPE_SIGN_CUSTOME = 0x1F600000;
inline constexpr int TYPE_SIGN_COLOR = 0x1F700000;
inline constexpr int TYPE_SIGN_COLOR_CUSTOME = 0x1F800000;
inline constexpr int PAINT_FLOWER = 0x42800000;
inline constexpr int PROP_ENVELOPE = 0x61100000;

// Where a system sign sits, to compare with `id & TYPE_MASK_7FFFF000`.
inline constexpr int SIGN_BODY = 0x1F302000;
inline constexpr int SIGN_HIPS = 0x1F303000;
inline constexpr int SIGN_BACK = 0x1F304000;
inline constexpr int SIGN_CHEST = 0x1F305000;
inline constexpr int SIGN_ADVANCED = 0x1F306000;
inline constexpr int SIGN_ADVANCED_000FF000 = SIGN_ADVANCED & TYPE_MASK_000FF000;

inline constexpr char ITEM_ID_20100101[] = "20100101";  ///< The food that is offered when there is none.
inline constexpr char ITEM_ID_20200101[] = "20200101";  ///< The drink that is offered when there is none.
inline constexpr char COOKY_NORMAL[] = "20301001";
inline constexpr char COOKY_SPECIAL[] = "20301002";
inline constexpr char ITEM_1_POWER[] = "20501001";
inline constexpr char ITEM_5_POWER[] = "20501002";
inline constexpr char ITEM_MAX_POWER[] = "20501003";
inline constexpr char ITEM_ID_20a01001[] = "20a01001";  ///< Stops a dog's growth.
inline constexpr char ITEM_ID_20a01002[] = "20a01002";  ///< Clears its sign.
inline constexpr char ITEM_ID_20a01003[] = "20a01003";  ///< Clears its particle effect.
inline constexpr char ITEM_TRAVEL_CASE[] = "30101001";
inline constexpr char ITEM_ID_40501201[] = "40501201";  ///< The ornament that dances.
inline constexpr char ITEM_ID_40501202[] = "40501202";  ///< A crystal ornament.
inline constexpr char ITEM_ID_40501203[] = "40501203";  ///< Another.
inline constexpr char DEFAULT_POT_ID[] = "40d00201";
inline constexpr char ITEM_ID_41600101[] = "41600101";  ///< A street house's first window.
inline constexpr char ITEM_ID_41900101[] = "41900101";  ///< A street house's first lamp.
inline constexpr char PAINT_FLOWER_NOT_PLACE[] = "42801001";
inline constexpr char ITEM_ID_42c01001[] = "42c01001";  ///< The yard trapeze, whose swing is its own part.
inline constexpr char ITEM_ID_42c02001[] = "42c02001";  ///< The paddling pool, whose water has its own picture.
inline constexpr char ITEM_ID_60100101[] = "60100101";  ///< The default breed.
inline constexpr char ITEM_ADOPT_CARD[] = "60200001";
inline constexpr char DEFER_CARD[] = "60300001";
inline constexpr char ITEM_ID_EXTENSION_BAG_CARD[] = "60500001";
inline constexpr char ITEM_BEAUTY_TICKET[] = "60700001";
inline constexpr char ITEM_GOLD_ID[] = "60a00101";
inline constexpr char ITEM_BONE_ID[] = "60b00101";
inline constexpr char ITEM_BIND_BONE_ID[] = "60c00101";
inline constexpr char ITEM_SVIP_30DAYS[] = "60e00101";
inline constexpr char ITEM_EXP_ID[] = "60f00101";
inline constexpr char NORMAL_ENVELOPE[] = "61100001";
inline constexpr char ITEM_ID_61201001[] = "61201001";  ///< An activity point.
inline constexpr char ITEM_EGYPT_TICKET[] = "61300001";
inline constexpr char ITEM_SPRING_FESTIVAL_TICKET[] = "61300002";
inline constexpr char ITEM_ID_61500101[] = "61500101";  ///< What a dog brings to a new-year greeting.
inline constexpr char ITEM_ID_BONE[] = "70100101";

constexpr ItemTypes GetItemTypeById(int id) {
    return static_cast<ItemTypes>((id & TYPE_MASK) >> 28);
}
constexpr int GetItemSubById(int id) {
    return (id & SUB_MASK) >> 20;
}
constexpr int GetItemSubSubById(int id) {
    return (id & SUB_SUB_MASK) >> 8;
}
constexpr int GetBlessingStageById(int id) {
    return (id & BLESSING_STAGE_MASK) >> 12;
}
constexpr int GetBlessingTypeById(int id) {
    return id & BLESSING_TYPE_MASK;
}

/// These two throw on a text that is no hexadecimal number.
int GetBlessingStageById(std::string_view id);
int GetBlessingTypeById(std::string_view id);

/// The ids of blessings are built, not looked up.
std::string GetBlessingId(int blessingType, int stage);

}  // namespace ItemConstants
}  // namespace tamsel
