// Reports a few events to an analytics service. Nothing is sent unless the configuration has an "analytics_server".
#pragma once

#include <string>

namespace tamsel::ReyunTool {

/// This edition's id at the service.
std::string APPID();

void Open();
void Heartbeat(const std::string& userId);
void Register(const std::string& userId);
void Login(const std::string& userId);
void Custom(const std::string& userId, const std::string& evt, const std::string& def1, const std::string& def2);

}  // namespace tamsel::ReyunTool
