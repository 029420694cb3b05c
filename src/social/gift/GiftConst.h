// The gifts' module ("gift"): fetching the received gifts, sending, opening, thanking back and exchanging the credit
// that sent flowers earn, with the states that a received gift passes through.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct GiftConst : BaseConst {
    static constexpr char MSG_VAL[] = "gift";

    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SEND[] = "2";
    static constexpr char CMD_DEL[] = "3";  ///< Never sent.
    static constexpr char CMD_REC[] = "4";
    static constexpr char CMD_REFUSE[] = "5";  ///< Never sent; its reply is read as a "4".
    static constexpr char CMD_THKS[] = "6";
    static constexpr char CMD_THKS_OPEN[] = "7";
    static constexpr char CMD_EXCHANGE[] = "8";

    static constexpr char MAX_ID[] = "max_id";
    static constexpr char DATA[] = "gift_data";
    static constexpr char DATA_JSON[] = "gift_data_json";
    static constexpr char ID[] = "id";
    static constexpr char FIRST_USE_BIND_BONES[] = "first_use_bind_bones";
    static constexpr char STATE[] = "state";
    static constexpr char CONTENT[] = "content";
    static constexpr char PARAM[] = "param";
    static constexpr char BAG_DATA[] = "bag_data";

    // The states of a received gift
    static constexpr int STATE_SEND = 1;
    static constexpr int STATE_REC = 2;
    static constexpr int STATE_BACK = 3;
    static constexpr int STATE_REFUSE = 4;
    static constexpr int STATE_BACKED = 5;       ///< A thank-back, still to be opened.
    static constexpr int STATE_BACKED_OPEN = 6;  ///< A thank-back that has been opened.
    static constexpr int STATE_REQ_LA = 101;     ///< A gift that asks for love between two dogs.
    static constexpr int STATE_AGREE_LA = 102;
    static constexpr int STATE_REFUSE_LA = 103;
    static constexpr int STATE_REQ_QH = 110;  ///< A gift that asks for marriage.
    static constexpr int STATE_AGREE_QH = 111;
    static constexpr int STATE_REFUSE_QH = 112;

    /// The envelope that carries answers and thank-backs.
    static constexpr char ENVELOPE_ITEM_ID[] = "61100001";
};

/// What the send window is opened for.
enum class GiftType { HOME = 0, FROM_INTER = 1, WEDDING = 2 };

/// The kinds of row of the gift table, which are also the tabs of the send window.
enum class GiftKind { Gift = 0, Flower = 1, Exchange = 2 };

}  // namespace tamsel
