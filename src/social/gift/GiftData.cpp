/*
 * Turns a received gift's table into a GiftData and back, and words the text shown for it. Parse
 * decodes the sender's words and the two names of a request, while paramStr keeps the parameters
 * as they came; ToLocalTable writes that raw form, so its table can be parsed again. GetContent
 * picks the text by state, and SendGiftRecord::ToTable gathers the gifts under their ids.
 */
#include "social/gift/GiftData.h"

#include "common/CommonUtils.h"
#include "common/Text.h"
#include "lang/LocalLang.h"
#include "social/gift/GiftConst.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

/// A relation request carries four fields, the last two of them names in Base64.
constexpr std::size_t RequestFields = 4;

}  // namespace

std::string GiftData::ToString() const {
    return "id:" + std::to_string(id) + ", itemId:" + itemId + ", sendWord:" + sendWord;
}

std::string GiftData::SenderName() const {
    return userData ? userData->m_NickName : std::string();
}

int GiftData::SenderId() const {
    // 0 stands for no sender; GiftMgr::ParseDatas drops such gifts.
    return userData ? userData->userId : 0;
}

bool GiftData::IsPet() const {
    const int nId = CommonUtils::ParseInt16(itemId);
    return ItemConstants::GetItemTypeById(nId) == ItemTypes::Other &&
           ItemConstants::GetItemSubById(nId) == OtherSubs::Dog;
}

void GiftData::Parse(const JsonTable& table) {
    if (!table) return;
    AbstractRecordData::Parse(table);
    state = table.Int(GiftConst::STATE);
    itemId = table.Text(GiftConst::ITEM_ID);
    sendWord = table.Base64Text(GiftConst::CONTENT);
    paramStr = table.Text(GiftConst::PARAM);
    paramArr = CommonUtils::Split(paramStr, '|');
    // Only a list of exactly four fields has its third and fourth decoded; other parameters stay
    // as split.
    if (paramArr.size() != RequestFields) return;
    for (std::size_t n : {2u, 3u}) paramArr[n] = CommonUtils::Base64Decode(paramArr[n]);
}

JsonTable GiftData::ToLocalTable() const {
    JsonTable table = AbstractRecordData::ToLocalTable();
    table.Set(GiftConst::STATE, state);
    table.Set(GiftConst::ITEM_ID, itemId);
    table.Set(GiftConst::CONTENT, sendWord.empty() ? std::string() : CommonUtils::Base64Encode(sendWord));
    // paramStr and not paramArr: names already decoded there would be decoded a second time by the
    // next Parse.
    table.Set(GiftConst::PARAM, paramStr);
    return table;
}

std::string GiftData::GetContent() const {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    if (!item) return LocalLang::SHOW_RECEIVE_GIFT_DESC_DEF();
    const std::string& name = item->Name();
    try {
        if (state == GiftConst::STATE_BACKED || state == GiftConst::STATE_BACKED_OPEN)
            return LocalLang::THKS_BACKED_HINT(SenderName(), name, sendWord);
        // States 101 to 103 share the love text and 110 to 112 the marriage text, so a request and
        // its answers read alike.
        if (state >= GiftConst::STATE_REQ_LA && state <= GiftConst::STATE_REFUSE_LA)
            return LocalLang::SHOW_RECEIVE_GIFT_DESC_LOVE(SenderName(), Param(2), Param(3), name, sendWord);
        if (state >= GiftConst::STATE_REQ_QH && state <= GiftConst::STATE_REFUSE_QH)
            return LocalLang::SHOW_RECEIVE_GIFT_DESC_MARRY(SenderName(), Param(2), Param(3), name, sendWord);
        return LocalLang::SHOW_RECEIVE_GIFT_DESC_DEF(SenderName(), name, sendWord);
    } catch (const std::exception&) {
        // If building a text throws, the plain description without values is shown instead.
        return LocalLang::SHOW_RECEIVE_GIFT_DESC_DEF();
    }
}

// The record

JsonTable SendGiftRecord::ToTable() const {
    JsonTable records;
    for (const Ptr<GiftData>& data : datas) records.Set(std::to_string(data->id), data->ToLocalTable());
    return {{GiftConst::MAX_ID, maxId},
            {GiftConst::GMT_CREATE, lastFreshTime.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD_HHMMSS)},
            {GiftConst::DATA_JSON, records}};
}

}  // namespace tamsel
