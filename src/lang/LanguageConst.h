// The language codes that a device reports.
#pragma once

namespace tamsel::LanguageConst {

// Language codes as text, either a bare language or a language and a region joined by an
// underscore, as in en and en_GB. They are arrays, so compare their contents: == between two of
// them compares addresses.
inline constexpr char LANGUAGE_ZH[] = "zh";
inline constexpr char LANGUAGE_ZH_CN[] = "zh_CN";
inline constexpr char LANGUAGE_ZH_TW[] = "zh_TW";
inline constexpr char LANGUAGE_ZH_SG[] = "zh_SG";
inline constexpr char LANGUAGE_JA[] = "ja";
inline constexpr char LANGUAGE_JA_JP[] = "ja_JP";
inline constexpr char LANGUAGE_KO[] = "ko";
inline constexpr char LANGUAGE_KO_KR[] = "ko_KR";
inline constexpr char LANGUAGE_EN[] = "en";
inline constexpr char LANGUAGE_EN_GB[] = "en_GB";
inline constexpr char LANGUAGE_EN_US[] = "en_US";
inline constexpr char LANGUAGE_ES_ES[] = "es_ES";
inline constexpr char LANGUAGE_DE[] = "de";
inline constexpr char LANGUAGE_DE_DE[] = "de_DE";
inline constexpr char LANGUAGE_EN_CA[] = "en_CA";

}  // namespace tamsel::LanguageConst
