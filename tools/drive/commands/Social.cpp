// Opens the friend panel as entering the street does.
#include "social/Social.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

DRIVE_COMMAND(Friends, "friends", "opens the friend panel and asks for its lists, as entering the street does") {
    driver.Start();
    FrdListUI::OpenUI();
    driver.Wait(0.5);
}

}  // namespace
}  // namespace drive
