/*
 * Runs an endless slide show on the material of tfPic. Awake picks a first picture and requests
 * the photos; Update moves a shader value towards its goal and, when the wait is over, calls
 * Transit, which may change the shader, puts the next picture in one of two textures and sets a
 * new goal. Photos arrive through callbacks, so one that is not ready leaves the current picture
 * in place.
 */
#include "items/deco/TVScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "client/resource/EngineTools.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "game/Root.h"
#include "items/ItemScene.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char DefaultPicture[] = "Texture/TV/TVDft";
constexpr char ShaderValue[] = "_FloatValue";

}  // namespace

void TVScript::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, dftTts);
    BIND_FIELDS(bind, tfPic);
}

const char* TVScript::ShaderOf(Transition transition) {
    switch (transition) {
        case TYPE_Diagonal: return "Charm/MoveUVDiagonal";
        case TYPE_Mask: return "Charm/MoveUVMask";
        case TYPE_Repeat: return "Charm/MoveUVRepeat";
        case TYPE_Sphere: return "Charm/MoveUVSphere";
        case TYPE_Scale: return "Charm/MoveUVScale";
    }
    return "Unlit";
}

// Parity chooses the texture that Transit fills: odd gives _MainTex, even _AnimationTex. A
// transition moves the value by one, so the two take turns while the shader stays: 10000 fills
// _AnimationTex, then 10001 fills _MainTex.
bool TVScript::OnMainPicture(float value) {
    return std::lround(value) % 2 != 0;
}

void TVScript::Awake() {
    shownAt = Time::Now();
    if (dftTts.empty())
        if (const auto picture = Resources::Find<Texture>(DefaultPicture)) dftTts.push_back(picture);
    if (!dftTts.empty()) current = dftTts.front();  // what the screen shows from the start
    Vec3 at = tfPic->LocalPosition();
    tfPic->SetLocalPosition({at.x, at.y, -0.1f});
    mat = MaterialOf(tfPic);
    LoadPhotos();
}

void TVScript::LoadPhotos() {
    const UserMgr& users = UserMgr::i();
    photos = BagMgr::i().GetPaintPicList(std::to_string(users.IsMyRoom() ? users.MyUserId() : users.curVisitUserId()));
    for (const Ptr<BagItem>& entry : photos) {
        // The picture of a placed frame is read from the frame itself in PictureOf, so only the
        // others are requested here.
        if (ItemScene::PlacedPiece(entry) || entry->photoAlbumImgPath.empty()) continue;
        EngineTools::GetRes<Texture>(entry->photoAlbumImgPath, entry->key, entry->photoVer,
                                     Callback([this, key = entry->key](auto&, auto&, const Ptr<Texture>& picture) {
                                         if (picture) loaded[key] = picture;
                                     }));
    }
}

void TVScript::Update() {
    if (!mat) return;
    if (direction != 0) {
        float value = mat->GetFloat(ShaderValue) + direction * TransitionSpeed * Time::Delta();
        // Multiplying by direction lets one test serve both ways, and stopping exactly on the goal
        // keeps the value whole for the next transition. At 0.3 a second a move takes about 3.3
        // seconds, within the drawn wait of at least 5.
        if ((value - goal) * direction >= 0) {
            value = goal;
            direction = 0;
        }
        mat->SetFloat(ShaderValue, value);
    }
    if (Time::Now() - shownAt >= randomShowSeconds) Transit();
}

void TVScript::Transit() {
    shownAt = Time::Now();
    // Must come before `current` changes: a new shader gets the old picture as its main texture,
    // and the new one then goes into the other.
    SwitchTransition();
    current = NextPicture();
    const float value = mat->GetFloat(ShaderValue);
    mat->SetTexture(OnMainPicture(value) ? "_MainTex" : "_AnimationTex", current);
    direction = Random::Range(0, 2) ? 1.f : -1.f;
    goal = static_cast<float>(std::lround(value)) + direction;
    randomShowSeconds = static_cast<float>(Random::Range(5, 8));
}

void TVScript::SwitchTransition() {
    const int drawn = Random::Range(TYPE_Diagonal, TYPE_Scale + 1);
    // `type` starts at 0, which is no transition, so the first call always sets a shader.
    if (drawn == type) {
        if (mat->GetFloat(ShaderValue) <= 0) mat->SetFloat(ShaderValue, Rest);
        return;
    }
    type = drawn;
    const auto transition = static_cast<Transition>(type);
    mat->SetShader(ShaderOf(transition));
    if (transition == TYPE_Diagonal)
        if (const Ptr<Texture> black = Root::BlackPixel()) mat->SetTexture("_BgTex", black);
    if (transition == TYPE_Mask || transition == TYPE_Sphere) mat->SetVector("_CenterPoint", {0.5f, 0.5f, 0, 0});
    if (transition == TYPE_Repeat) mat->SetFloat("_Angle", Random::Range(0, 2) ? 90.f : 0.f);
    mat->SetFloat(ShaderValue, Rest);
    direction = 0;
    mat->SetMainTexture(current);
}

Ptr<Texture> TVScript::NextPicture() {
    const auto fallback = [this] { return dftTts.empty() ? current : AnotherDefault(); };
    if (photos.empty()) return fallback();
    if (const auto picture = PictureOf(Random::Pick(photos))) return picture;
    return current ? current : fallback();
}

// The same picture again would make a transition that nobody sees.
Ptr<Texture> TVScript::AnotherDefault() const {
    std::vector<Ptr<Texture>> others;
    std::ranges::copy_if(dftTts, std::back_inserter(others),
                         [this](const auto& picture) { return picture != current; });
    // A lone default has to repeat. The list must not be empty, which NextPicture checks before it
    // calls.
    return others.empty() ? dftTts.front() : Random::Pick(others);
}

// Tries the loaded photos first, then the second material of the placed frame. A miss is not
// stored, so the photo gets another try when it is next drawn.
Ptr<Texture> TVScript::PictureOf(const Ptr<BagItem>& entry) {
    if (const auto kept = loaded.find(entry->key); kept != loaded.end()) return kept->second;
    const Ref<Node> frame = ItemScene::PlacedPiece(entry);
    const Ref<Renderer> renderer = frame ? frame->GetComponentInChildren<Renderer>(Search::All) : nullptr;
    if (!renderer || renderer->SharedMaterials().size() < 2) return nullptr;
    const Ptr<Texture> picture = renderer->SharedMaterials()[1]->MainTexture();
    if (picture) loaded[entry->key] = picture;
    return picture;
}

REGISTER_COMPONENT(TVScript);

}  // namespace tamsel
