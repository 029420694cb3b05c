// A started game with a new player, and dogs that stand in an empty scene.
#pragma once

#include <gtest/gtest.h>

#include "common/Json.h"
#include "pet/PetFactory.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

class PetFixture : public testing::Test {
protected:
    PetFixture() { driver.Run("include parts/new-player.drive"); }
    void TearDown() override { driver.CheckFaults(); }

    JsonTable Control(const std::string& line) {
        return Json::Decode(driver.Server().Control(text::Split(line, ' '))).As<JsonTable>();
    }

    /// A dog that both the server and the client know.
    Ptr<PetData> AddDog(const std::string& breed = "shiba") {
        return PetDataMgr::i().ParsePetData(Control("pet add " + breed), true);
    }

    /// Sets a value on the server, and tells the client.
    void Set(const Ptr<PetData>& dog, const std::string& keyAndValue) {
        Control(fmt::format("pet set {} {}", keyAndValue, dog->m_nPetId));
        Reload(dog);
    }
    void Reload(const Ptr<PetData>& dog) {
        PetDataMgr::i().ParsePetData(Control(fmt::format("pet show {}", dog->m_nPetId)), true);
    }

    static Ref<BasePetScript> Build(const Ptr<PetData>& dog) {
        return PetFactory::GeneratePetByData(dog, nullptr, 1, true, true)->GetComponent<BasePetScript>();
    }

    drive::Driver driver;
};

}  // namespace tamsel
