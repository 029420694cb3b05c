// The groups of decoration sub-types that the editor and the placed pieces treat alike.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "world/items/ItemConstants.h"

namespace tamsel::PaintSubTypes {

using namespace PaintSubs;

inline bool IsAmong(int sub, std::initializer_list<int> subs) {
    return std::ranges::find(subs, sub) != subs.end();
}

inline bool IsRug(int sub) {
    return sub == Rug || sub == YardRug;
}
/// They hang on the back wall and move up and down instead of in depth.
inline bool IsWallHung(int sub) {
    return IsAmong(sub, {PhotoAlbum, Pendant, TVWall});
}
/// Their depth is kept within the range of their catalogue entry.
inline bool HasDepthRange(int sub) {
    return IsAmong(sub, {YardTree, CourtyardDecoration, YardToy, YardRug});
}
/// They keep the way they face.
inline bool IsFixedTurn(int sub) {
    return IsAmong(sub, {Pot,
                         Rug,
                         Curtain,
                         Couplet,
                         Wallpaper,
                         Floor,
                         WallLamp,
                         Fence,
                         YardDecoration,
                         StreetDoor,
                         StreetWindow,
                         StreetHouse,
                         StreetLamp,
                         StreetPlate,
                         PhotoAlbum,
                         FamilyFlag,
                         Staircase,
                         FloorLamp,
                         DoorPaper,
                         MsgBoard,
                         LobbyDoor,
                         LobbyWindow,
                         BedRoomWindow,
                         StreetDecoration,
                         Pendant,
                         YardTree,
                         CourtyardDecoration,
                         YardFence,
                         StaircaseWallpaper,
                         Balcony,
                         YardRug,
                         TV,
                         TVWall});
}

}  // namespace tamsel::PaintSubTypes
