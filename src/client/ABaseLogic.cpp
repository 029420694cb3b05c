/*
 * The sending half of a module: a subclass hands over a request, which is stamped with its module
 * key and command if these are given, and passed to the client that owns the LogicMgr.
 */
#include "client/ABaseLogic.h"

#include "client/TsClient.h"

namespace tamsel {
namespace {

// Writes into the caller's own dto, so reusing one readdresses it.
const Ptr<BaseDto>& Addressed(const Ptr<BaseDto>& dto, std::string_view msg, std::string_view cmd) {
    dto->msg = msg;
    dto->cmd = cmd;
    return dto;
}

}  // namespace

// The manager is set only by GetLogic.
TsClient& ABaseLogic::Client() const {
    if (!logicMgr) throw Error("{} did not come from GetLogic", TypeName(typeid(*this)));
    return logicMgr->client;
}

void ABaseLogic::SendHTTPRequest(const Ptr<BaseDto>& dto) {
    Client().SendHTTP(dto);
}

void ABaseLogic::SendHTTPRequest(const Ptr<BaseDto>& dto, std::string_view msg, std::string_view cmd) {
    SendHTTPRequest(Addressed(dto, msg, cmd));
}

void ABaseLogic::SendSocketRequest(const Ptr<BaseDto>& dto) {
    Client().SendSocket(dto);
}

void ABaseLogic::SendSocketRequest(const Ptr<BaseDto>& dto, std::string_view msg, std::string_view cmd) {
    SendSocketRequest(Addressed(dto, msg, cmd));
}

}  // namespace tamsel
