#include "common/WordFilterMgr.h"

#include "common/Text.h"

namespace tamsel::WordFilterMgr {
namespace {

// Entries match inside longer words, so none may be part of an innocent name ("ass" would refuse Lassie).
constexpr std::string_view filterWord =
    // Posing as staff.
    "管理员,管理員,官方,客服,系统消息,系统公告,版主,运营团队,游戏公告,Admin,ADMIN,Moderator,GameMaster,"
    // Scams and advertising.
    "外挂,代练,代充,私服,刷金币,刷骨头,免费领取,加微信,加QQ,赌博,博彩,六合彩,贷款,传销,诈骗,http,www.,"
    // Drugs and violence.
    "毒品,冰毒,海洛因,大麻,摇头丸,枪支,炸药,杀人,自杀,恐怖分子,纳粹,希特勒,虐狗,杀狗,Hitler,hitler,"
    // Abuse.
    "傻逼,傻B,煞笔,脑残,智障,白痴,贱人,贱货,婊子,王八蛋,狗日的,狗娘养,他妈的,你妈的,操你,草泥马,去死,滚蛋,"
    "fuck,Fuck,FUCK,shit,SHIT,bitch,Bitch,BITCH,cunt,Cunt,asshole,Asshole,bastard,Bastard,"
    "nigger,Nigger,faggot,Faggot,retard,Retard,"
    // Sex.
    "色情,黄片,做爱,性交,强奸,妓女,卖淫,嫖娼,裸聊,约炮,淫,屌,porn,Porn,whore,Whore,slut,Slut,penis,Penis";

}  // namespace

std::string FilterWord(std::string_view word) {
    static const std::vector<std::string> filterWordArr = text::Split(filterWord, ',');
    for (const std::string& entry : filterWordArr)
        if (text::Contains(word, entry)) return entry;
    return {};
}

}  // namespace tamsel::WordFilterMgr
