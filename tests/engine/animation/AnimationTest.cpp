/*
 * Checks how clips are timed, faded, layered and masked by reading where bones stand after a known
 * number of frames. The fixture builds a small skeleton whose clips slide bones between known x
 * values, so a single coordinate reveals both a clip's time and its share in the mix. Most tests
 * start clips through the Animation component, step the engine and compare x with a value worked
 * out by hand. The last ones go beneath the component, to the building of poses and the lookup of
 * keys.
 */
#include "engine/animation/Animation.h"

#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

/// A body with a head and a tail, and an ear on the head. Clips slide bones along x, which is easy to read back.
class AnimationTest : public SceneFixture {
protected:
    AnimationTest() {
        // The tail must stand at -7 before any clip is added, because a bone's rest is taken when
        // a clip first finds it. A rest other than 0 also tells a return to rest from a plain
        // reset.
        tail->SetLocalPosition({-7, 0, 0});
        // Walk puts its bones at 100 times the clip's time, so 0.3 seconds reads as 30. The last
        // track has no node to move and must do no harm.
        Add("walk", WrapMode::Loop, 0, 100, {"body", "head", "ear", "tail", "no such bone"});
        Add("sit", WrapMode::Once, 200, 300, {"body"});
        Add("stand", WrapMode::Loop, 50, 50, {"body"});
        Add("smile", WrapMode::Loop, 1000, 1000, {"body", "head", "ear"}).layer = 2;
    }

    /// A clip of one second.
    AnimationState& Add(std::string name, WrapMode wrap, float from, float to, std::vector<std::string> bones) {
        const auto clip = New<AnimationClip>(AnimationClip{.name = std::move(name), .wrap = wrap});
        for (const std::string& bone : bones) clip->Track(bone).position = {{0, 1}, {{from, 0, 0}, {to, 0, 0}}};
        // Finish checks the keys and comes before the clip is handed over.
        clip->Finish();
        return animation->AddClip(clip);
    }

    static float X(const Ref<Node>& node) { return node->LocalPosition().x; }

    /// Plays on, and returns the longest move that the body made in one frame.
    float LongestMoveDuring(float seconds) {
        // A fade that jumps shows up as one large step, even when the start and end positions are
        // right.
        float longest = 0;
        for (int frame = 0; frame < RoundToInt(seconds / Time::Step); ++frame) {
            const float before = X(body);
            engine.Step();
            longest = std::max(longest, std::abs(X(body) - before));
        }
        return longest;
    }

    // The order matters: each node needs its parent made before it, and the component needs the
    // root.
    Ref<Node> root = Node::Create("dog"), body = Node::Create("body", root), head = Node::Create("head", body),
              ear = Node::Create("ear", head), tail = Node::Create("tail", body);
    Ref<Animation> animation = root->AddComponent<Animation>();
};

TEST_F(AnimationTest, WrapAndSpeedDecideWhereAClipIs) {
    // Walking backwards in a loop for 1.3 seconds wraps to 0.7, hence 70, and ping-pong turns back
    // to the same place. Once at speed -1 starts from the end: 0.3 seconds leave it at 70, and
    // after 1.3 it has stopped at 0.
    const struct {
        WrapMode wrap;
        float speed, seconds, x;
        bool playing;
    } cases[] = {{WrapMode::Default, 1, 1.3f, 30, true}, {WrapMode::Loop, -1, 1.3f, 70, true},
                 {WrapMode::Loop, 0, 1, 0, true},        {WrapMode::PingPong, 1, 1.3f, 70, true},
                 {WrapMode::Once, 2, 0.3f, 60, true},    {WrapMode::Once, 1, 1.3f, 100, false},
                 {WrapMode::Once, -1, 0.3f, 70, true},   {WrapMode::Once, -1, 1.3f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Stopping first keeps the time reached in one case out of the next.
        animation->Stop();
        animation->State("walk")->wrap = c.wrap;
        animation->State("walk")->speed = c.speed;
        animation->Play("walk");
        engine.StepFor(c.seconds);
        EXPECT_NEAR(X(body), c.x, 0.01f);
        EXPECT_EQ(animation->IsPlaying("walk"), c.playing);
    }
    // An unknown name is answered with false, not an exception.
    EXPECT_FALSE(animation->Play("fly"));
}

TEST_F(AnimationTest, ABoneThatTheNextClipLeavesOutFadesBackToRest) {
    animation->Play("walk");
    engine.StepFor(0.3);
    animation->CrossFade("stand", 0.4f);
    engine.StepFor(0.2);
    // Walk has reached 0.5 seconds, so it puts the tail at 50. Halfway through the fade it has
    // half the weight, and the rest place of -7 fills the other half: 21.5.
    EXPECT_NEAR(X(tail), (50 - 7) / 2.0f, 0.01f);
    engine.StepFor(0.3);
    EXPECT_EQ(X(tail), -7);
    EXPECT_FALSE(animation->IsPlaying("walk"));
    // A clip that has faded out is rewound, not just silenced.
    EXPECT_EQ(animation->State("walk")->time, 0);
}

TEST_F(AnimationTest, AClipThatEndsHoldsItsPoseUntilTheNextHasFadedIn) {
    // At 0.94 seconds the clip ends during the fade; at 2 it has long been holding its last pose.
    for (const float playedFor : {0.94f, 2.0f}) {
        animation->Play("sit");
        engine.StepFor(playedFor);
        EXPECT_NEAR(X(body), std::min(200 + 100 * playedFor, 300.0f), 0.01f);
        animation->CrossFade("stand", 0.5f);
        // From 300 to 50 in half a second, at 50 frames a second, is 10 per frame. A held pose
        // that was dropped at once would move the body much further in one frame.
        EXPECT_LT(LongestMoveDuring(0.6f), 10.5f);
        EXPECT_EQ(X(body), 50);
    }
}

TEST_F(AnimationTest, AClipCanFollowItselfOrTurnBack) {
    animation->Play("sit");
    engine.StepFor(0.94);
    // Fading a clip into itself needs the old pose at 294 kept while the same state starts again
    // at 200. Spread over 15 frames, the gap of 94 is about 6.3 per frame.
    animation->CrossFade("sit", 0.3f);
    EXPECT_LT(LongestMoveDuring(0.94f), 7);
    EXPECT_NEAR(X(body), 294, 0.01f);

    AnimationState& sit = *animation->State("sit");
    sit.speed = -1;
    // The backward run is placed at the end by hand, so it begins at 300 and reaches 200 after one
    // second, within the 1.2 seconds played.
    sit.time = sit.Length();
    animation->CrossFade("sit", 0.3f);
    EXPECT_LT(LongestMoveDuring(1.2f), 7);
    EXPECT_NEAR(X(body), 200, 0.01f);
}

TEST_F(AnimationTest, AMaskAddedWhileAClipHoldsItsPoseLimitsTheHeldPoseToo) {
    Add("reach", WrapMode::Once, 200, 300, {"body", "head"});
    animation->Play("reach");
    engine.StepFor(1.5);
    animation->CrossFade("stand", 1);
    engine.StepFor(0.5);
    EXPECT_NEAR(X(body), (300 + 50) / 2.0f, 2);
    // Stand has no track for the head, so its half goes to the head's rest at 0.
    EXPECT_NEAR(X(head), 300 / 2.0f, 2);
    animation->State("reach")->AddMask(head, false);
    engine.Step();
    // One more frame has taken its share from the held pose, leaving 0.48. The body is now outside
    // the mask and that share falls to its rest at 0, giving 50 × 0.52 = 26, while the head keeps
    // 300 × 0.48 = 144.
    const float held = 0.5f - Time::Step;
    EXPECT_NEAR(X(body), 50 * (1 - held), 0.1f);
    EXPECT_NEAR(X(head), 300 * held, 0.1f);
}

TEST_F(AnimationTest, InterruptedAndRepeatedFadesKeepTheWeightsWhole) {
    // All three clips hold the body at 80 and its rest is 0, so weights that do not add up to one
    // pull x away from 80.
    for (const char* name : {"a", "b", "c"})
        Add(name, name[0] == 'b' ? WrapMode::Once : WrapMode::Loop, 80, 80, {"body"});
    animation->Play("a");
    for (int frame = 0; frame < 400; ++frame) {
        // At first the target changes every 7 frames, or 0.14 seconds, before even the shortest
        // fade of 0.3 can finish. Later it changes every 60 frames, which outlasts the longest
        // fade of 0.6. The call is repeated each frame and must not restart a fade under way.
        const int turn = frame < 200 ? frame / 7 : frame / 60;
        animation->CrossFade(std::string(1, char('a' + turn % 3)), 0.3f + 0.1f * float(turn % 4));
        engine.Step();
        ASSERT_NEAR(X(body), 80, 0.01f) << "frame " << frame;
    }
    // The last turn is 6, which picks "a" with a fade of 0.5 seconds. It began at frame 360, so
    // its 40 frames were enough to complete it.
    EXPECT_EQ(animation->State("a")->Weight(), 1);
}

TEST_F(AnimationTest, AHigherLayerOverridesItsMaskedBonesByItsWeight) {
    AnimationState& smile = *animation->State("smile");
    // The mask on the head takes in the ear below it, but not the body, although the clip keys
    // that too.
    smile.AddMask(head);
    smile.SetEnabled(true);
    animation->Play("walk");
    engine.StepFor(0.2);
    // Enabled but not yet given a weight, the upper layer changes nothing.
    EXPECT_NEAR(X(ear), 20, 0.01f);

    smile.SetWeight(0.5f);
    engine.StepFor(0.2);
    // Half of 1000 plus half of walk's 40.
    EXPECT_NEAR(X(ear), 520, 0.01f);
    EXPECT_NEAR(X(body), 40, 0.01f);

    smile.SetWeight(1);
    animation->CrossFade("stand", 0.1f);
    engine.StepFor(0.2);
    // The fade on the lower layer leaves the smile alone, and at full weight it hides what lies
    // beneath.
    EXPECT_EQ(X(head), 1000);

    smile.SetEnabled(false);
    engine.Step();
    // With the smile off, nothing playing keys the head, so it returns to rest.
    EXPECT_EQ(X(head), 0);
}

TEST_F(AnimationTest, AnOverlayThatHasEndedGivesWayAndPlayAloneStopsAllLayers) {
    animation->Play("stand");
    animation->State("sit")->layer = 1;
    animation->Play("sit");
    engine.StepFor(1.5);
    // Had the finished overlay kept its hold, this would read 300.
    EXPECT_EQ(X(body), 50);

    animation->Play("smile");
    // A smile still running on its higher layer would put the body at 1000.
    animation->PlayAlone("walk");
    engine.StepFor(0.1);
    EXPECT_NEAR(X(body), 10, 0.01f);
}

TEST_F(AnimationTest, RotationsTakeTheShortWayWhateverTheirSign) {
    const auto turn = [&](const char* name, Quat from, Quat to) {
        const auto clip = New<AnimationClip>(AnimationClip{.name = name});
        clip->Track("head").rotation = {{0, 1}, {from, to}};
        clip->Finish();
        animation->AddClip(clip);
    };
    // A quaternion and its negative are the same rotation, so blending their raw numbers could go
    // the long way round. Halfway, these keys give 15 degrees; mixed equally with the other clip's
    // 55 that makes 35.
    turn("keys", FromEuler({0, 10, 0}), -FromEuler({0, 20, 0}));
    turn("other", -FromEuler({0, 55, 0}), -FromEuler({0, 55, 0}));
    animation->Play("keys");
    animation->CrossFade("other", 1);
    engine.StepFor(0.5);
    EXPECT_NEAR(head->LocalEuler().y, 35, 0.1f);
}

TEST_F(AnimationTest, WhatLateCodeAddsToAPoseDoesNotPileUpAndUnkeyedPropertiesStay) {
    head->SetLocalScale(Vec3(2));
    animation->Play("sit");
    for (int frame = 0; frame < 80; ++frame) {
        engine.Step();
        head->SetLocalPosition(head->LocalPosition() + Vec3(5, 0, 0));
    }
    // Sit does not key the head, yet its place is written afresh each frame because another added
    // clip does. Otherwise 80 additions of 5 would have piled up to 400.
    EXPECT_EQ(X(head), 5);
    EXPECT_EQ(head->LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, ItWaitsWhileInactiveAndOutlivesItsBones) {
    animation->Play("walk");
    engine.StepFor(0.2);
    root->SetActive(false);
    engine.StepFor(0.2);
    root->SetActive(true);
    // The ear goes with the head, so walk is left with tracks whose bones are gone.
    head->DestroyNow();
    engine.StepFor(0.2);
    // The time spent inactive does not count: 0.2 seconds before and 0.2 after make 40.
    EXPECT_NEAR(X(body), 40, 0.01f);
    root->DestroyNow();
    // Nothing is left to compare; the step only has to get through without the component's node.
    engine.Step();
}

TEST_F(AnimationTest, ACloneMovesItsOwnBonesAndKnowsTheirRestPose) {
    animation->Play("walk");
    engine.StepFor(0.2);
    // The copy is taken in mid-walk and plays on by itself to 40, while the stopped original stays
    // at 20.
    const Ref<Node> copy = root->Clone();
    animation->Stop();
    engine.StepFor(0.2);
    EXPECT_NEAR(X(body), 20, 0.01f);
    EXPECT_NEAR(X(copy->Find("body")), 40, 0.01f);

    EXPECT_TRUE(copy->GetComponent<Animation>()->SampleClip("sit", 0.25f));
    EXPECT_EQ(X(copy->Find("body")), 225);
    // The tail stood at 20 when copied, so the rest of -7 must come from the original and not from
    // where the copy found it.
    EXPECT_EQ(X(copy->Find("body/tail")), -7);
}

TEST_F(AnimationTest, APlaceThatALaterClipKeysRestsWhereTheBoneFirstStood) {
    const Ref<Node> paw = Node::Create("paw", body);
    paw->SetLocalPosition({3, 0, 0});
    const auto wag = New<AnimationClip>(AnimationClip{.name = "wag", .wrap = WrapMode::Loop});
    wag->Track("paw").rotation = {{0, 1}, {FromEuler({0, 30, 0}), FromEuler({0, 30, 0})}};
    wag->Finish();
    animation->AddClip(wag);
    animation->Play("wag");
    engine.StepFor(0.1);
    paw->SetLocalPosition({-20, 0, 0});
    paw->SetLocalScale(Vec3(2));
    engine.StepFor(0.1);
    EXPECT_EQ(X(paw), -20) << "no clip keys its place yet";

    // From here on a clip keys the paw's place, and its rest is the 3 from before the code moved
    // it to -20.
    Add("lift", WrapMode::Loop, 5, 5, {"paw"});
    animation->Play("lift");
    engine.StepFor(0.1);
    EXPECT_EQ(X(paw), 5);
    animation->CrossFade("wag", 0.2f);
    engine.StepFor(0.5);
    EXPECT_EQ(X(paw), 3) << "as it stood when a clip first found it";
    EXPECT_EQ(paw->LocalScale(), Vec3(2)) << "no clip keys it";
}

TEST_F(AnimationTest, PosesAreBuiltOneAtATime) {
    AnimationClip clip;
    clip.Track("body").position = {{0}, {Vec3(4)}};
    Pose first, second;
    std::vector<Pose::Link> firstLinks = first.Attach(clip, *root), secondLinks = second.Attach(clip, *root);
    first.Reset();
    // Starting the second pose ends the building of the first, so mixing into the first must
    // throw.
    second.Reset();
    EXPECT_THROW(first.Mix(clip, firstLinks, 0, 1), Error);
    second.Mix(clip, secondLinks, 0, 1);
    second.CloseLayer();
    second.Apply();
    EXPECT_EQ(X(body), 4);
}

TEST(AnimationClip, MalformedKeysAreRefused) {
    // In order: fewer values than times, times running backwards, a time that is no number, and a
    // value that is none.
    const Keys<Vec3> cases[] = {
        {{0, 1}, {Vec3(0)}}, {{1, 0}, {Vec3(0), Vec3(0)}}, {{NAN}, {Vec3(0)}}, {{0}, {Vec3(NAN)}}};
    for (const Keys<Vec3>& keys : cases) {
        AnimationClip clip;
        clip.Track("bone").scale = keys;
        EXPECT_THROW(clip.Finish(), Error);
    }
}

TEST(AnimationClip, KeptTurnsComeBackAsKeyed) {
    for (const Quat turn : {NoRotation, FromEuler({0, 10, 0}), -FromEuler({30, -170, 45}), FromEuler({89.9f, 0, 0})}) {
        const Quat kept = Keys<Quat>({0, 1}, {turn, turn}).At(0.5f);
        // Comparing each component also checks the sign, so a turn must not come back as its equal
        // negative.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(kept[i], turn[i], 1e-4f) << i;
    }
    EXPECT_EQ(Keys<Quat>({0}, {NoRotation}).At(0), NoRotation) << "exactly";
}

TEST(AnimationClip, ACursorFindsTheSameKeysAsASearchWhereverTheTimeGoes) {
    // Uneven keys, one time given twice (a jump), as clips come from the bake.
    const Keys<Vec3> keys({0, 0.1f, 0.25f, 0.25f, 0.7f, 2}, {Vec3(0), Vec3(1), Vec3(3), Vec3(-2), Vec3(5), Vec3(9)});
    // On by frames, round again, back, far ahead, before and after the keys, and exactly on them.
    const float times[] = {0,     0.016f, 0.032f, 0.1f, 0.11f, 0.25f, 0.26f, 0.69f, 0.7f, 1.9f, 2,   2.5f,
                           0.05f, 0.04f,  1.5f,   0.3f, -1,    0,     0.25f, 0.2f,  3,    0.1f, NAN, 0.5f};
    // The cursor is carried from one time to the next, so every lookup starts where the last one
    // ended, even after a jump backwards.
    uint32_t cursor = 0;
    for (const float time : times) EXPECT_EQ(keys.At(time, cursor), keys.At(time)) << time;
    uint32_t stale = 1000;  // as from a longer clip
    EXPECT_EQ(keys.At(0.3f, stale), keys.At(0.3f));
    // The time 0.3 lies between the keys at 0.25 and 0.7, and the cursor rests on the later one,
    // index 4.
    EXPECT_EQ(stale, 4u);
}

}  // namespace
}  // namespace engine
