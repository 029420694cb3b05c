/*
 * Fills the shared story table from XML, taking the rows under those channel elements that match
 * this build's channel code.
 */
#include "account/platform/FeedsMgr.h"

#include "common/Text.h"
#include "common/Xml.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

void FeedsMgr::SetXml(std::string_view xml) {
    for (const XmlRow& channel : XmlRows(xml)) {
        // This looks for a substring, so one element's id can list several channel codes.
        if (!text::Contains(channel.Text("id"), TsPlat::GetPlat())) continue;
        // A row whose id is already in the table replaces the older entry, and entries of earlier
        // calls stay.
        for (const XmlRow& row : channel.Children())
            feedDict[row.Text("id")] = {.id = row.Text("id"),
                                        .isOpenDialog = row.Bool("isOpenDialog"),
                                        .message = row.Text("message"),
                                        .name = row.Text("name"),
                                        .caption = row.Text("caption"),
                                        .image = row.Text("image"),
                                        .action_name = row.Text("action_name"),
                                        .description = row.Text("description")};
    }
}

}  // namespace tamsel
