// The keys of the cache files, and the names used when a file is uploaded.
#pragma once

namespace tamsel::FileConst {

// File keys. Notices, boards, news and rankings append their kind to the key.
inline constexpr char KEY_ACCOUNT[] = "account";
inline constexpr char KEY_PAY_IOS[] = "pay_ios";
inline constexpr char KEY_LOGIN[] = "login";
inline constexpr char KEY_USER[] = "user";
inline constexpr char KEY_STREET[] = "street";
inline constexpr char KEY_FRD[] = "frd";
inline constexpr char KEY_PUBLIC_NOTICE[] = "public_notice";
inline constexpr char KEY_MSG_BORAD[] = "msg_borad";
inline constexpr char KEY_FRESH_NEWS[] = "fresh_news";
inline constexpr char KEY_FRESH_NEWS_GIFT[] = "fresh_news_gift";
inline constexpr char KEY_BEAUTY[] = "beauty";
inline constexpr char KEY_INTER[] = "inter";
inline constexpr char KEY_ACHIEVEMENT[] = "achievement";
inline constexpr char KEY_BAG_IDX[] = "bag_idx";
inline constexpr char KEY_PHB[] = "phb";

/// The value inside the `KEY_PAY_IOS` file.
inline constexpr char PAY_DATA[] = "pay_data";

// Uploads.
inline constexpr char MSG_VAL[] = "file";
inline constexpr char CMD_UPLOAD[] = "1";
inline constexpr char CMD_HEAD[] = "2";
inline constexpr char CMD_ALBUM[] = "3";
inline constexpr char CMD_FAMILY_HEAD[] = "4";
inline constexpr char FILE_KEY[] = "file_key";
inline constexpr char FILE_PATH[] = "file_path";
inline constexpr char FILE_NAME[] = "file_name";

}  // namespace tamsel::FileConst
