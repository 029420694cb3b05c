/*
 * Checks how the fields of a JSON object become the query of a GET address.
 */
#include <gtest/gtest.h>

#include "client/http/HTTPBase.h"
#include "common/JSONObject.h"

namespace tamsel {
namespace {

TEST(QueryTest, FieldsAreJoinedInOrderAndEscapedSoThatNoneCanAddOrEndAnother) {
    JSONObject json(false);
    json.Add("name", "Rex & Co=1?x#y").Add("age", 3).Add("note", "dog/cat 50%").Add("city", "上海");
    EXPECT_EQ(HTTPBase::GetGETUrl("http://host/get", json),
              "http://host/get?name=Rex%20%26%20Co%3D1%3Fx%23y&age=3&note=dog%2Fcat%2050%25&city=%E4%B8%8A%E6%B5%B7");
    // Without fields the address gets no question mark either.
    EXPECT_EQ(HTTPBase::GetGETUrl("http://host/get", JSONObject(false)), "http://host/get");
}

}  // namespace
}  // namespace tamsel
