// Real dogs with the real tables on a bare floor, without the rest of the game.
#pragma once

#include <gtest/gtest.h>

#include "account/platform/PlatformHost.h"
#include "client/TsClient.h"
#include "engine/scene/Template.h"
#include "game/GlobalParameters.h"
#include "game/start/Wiring.h"
#include "pet/PetFactory.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"

namespace tamsel {

class DogFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    DogFixture() {
        driver.setup.launch.scene = "";
        driver.Run("overlay tests/fixtures/floor\nscene BareFloor");
        driver.Start();
        client.emplace(std::make_unique<PlatformHost>());
        Wiring::LoadTables({"cn"});
        Wiring::ConnectHooks();
        driver.Wait(0.1);
        GlobalParameters::SetCurLocation(Location::Lobby);
        GlobalParameters::Instance()->SetActCamera(Node::FindInScene("eye"));
        dog = AddDog();
    }
    ~DogFixture() override { GlobalParameters::SetCurLocation(Location::None); }

    /// A healthy dog in good spirits, idling under the AI "room".
    static Ref<NNPetAI> AddDog(Vec3 position = {}) {
        const Ref<Node> model = PetFactory::GeneratePetByType(1, nullptr, false);
        const auto data = New<PetData>();
        data->SetLevel(1);
        data->SetPetType(1);
        data->FillCareValues();
        data->FbxScale = 1;
        model->GetComponent<BasePetScript>()->mPetData = data;
        model->SetPosition(position);
        const Ref<NNPetAI> pet = model->GetComponent<NNPetAI>();
        pet->SetAI("room", true);
        return pet;
    }

    /// The animations that `dog` goes through, from the present one until `last` has begun or the time is up.
    Names AnimsUntil(std::string_view last, double seconds = 20) {
        Names seen = {dog->AnimName()};
        driver.WaitUntil(
            [&] {
                if (dog->AnimName() != seen.back()) seen.push_back(dog->AnimName());
                return seen.back() == last;
            },
            seconds);
        return seen;
    }

    drive::Driver driver;
    std::optional<TsClient> client;  ///< no dog chooses for itself until this has entered the game
    Ref<NNPetAI> dog;
};

}  // namespace tamsel
