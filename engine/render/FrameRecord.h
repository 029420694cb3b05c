// What a frame's draw lists paint, call by call, so that the next frame can leave alone what it would paint the same.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// Whether a call paints opaque pixels that its depth decides, so that it may be drawn before or after others alike.
bool IsSolid(const DrawList::Call& call);

/// Each call is taken in as a fingerprint of all that painting it reads and the part of the screen that it may touch.
class FrameRecord {
public:
    /// Takes in the lists of a frame, as they are now.
    void Take(std::span<const DrawList> lists);
    /// Takes the calls that moved by a small part of a pixel since `painted`, the record of the picture shown, as they
    /// were there: such a picture is drawn again only once they have moved further.
    void KeepWhatBarelyMoved(const FrameRecord& painted);
    /// A fingerprint of all of it: frames of the same one paint the same picture.
    uint64_t Whole() const { return whole; }
    /// The parts of the screen, in its pixels from the bottom left, that `next` paints otherwise than this frame did,
    /// apart from one another: none if nothing changed, the whole screen where the two cannot be compared call by call.
    /// What changes under an interface's opaque widgets in `next` is left out.
    std::vector<PixelRect> ChangedIn(const FrameRecord& next) const;
    /// Where each call of the list may touch the screen, in its pixels.
    std::vector<PixelRect> Areas(size_t list) const;
    /// The fingerprint of a list's camera and view, and of one of its calls.
    uint64_t ViewPrint(size_t list) const { return list < lists.size() ? lists[list].print : 0; }
    uint64_t CallPrint(size_t list, size_t call) const { return lists[list].calls[call].print; }
    /// Whether the list has a call of that fingerprint.
    bool HasCall(size_t list, uint64_t print) const;

private:
    struct CallRecord {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        uint64_t print = 0;
        PixelRect area;         ///< on the screen, at its full size
        uint64_t unplaced = 0;  ///< the fingerprint of all but its place in the world
        Mat4 toWorld{1};
        bool solid = false;  ///< see IsSolid
        bool operator==(const CallRecord&) const = default;
    };
    struct ListRecord {
        uint64_t print = 0;  ///< of the camera and the view
        Mat4 toClip{1};
        Rect view;  ///< on the screen
        std::vector<CallRecord> calls;
        std::vector<PixelRect> covers;  ///< see DrawList::Covers
    };
    PixelRect Screen() const { return {0, 0, screen.x, screen.y}; }
    /// Where a list's calls came in another order, as solid ones do when those in front of one another change places:
    /// solid calls paint the same in any order, so each is matched with the one of the same mesh and material in the
    /// same run between the others, and what changed or has no match is given. None where the calls that are not
    /// solid changed their order, among themselves or against the solid ones.
    static std::optional<std::vector<PixelRect>> ReorderedChanges(std::span<const CallRecord> before,
                                                                  std::span<const CallRecord> after);
    /// Works out the fingerprint of the whole.
    void Seal();

    glm::ivec2 screen{0};
    uint64_t shared = 0;  ///< of what all lists share: the light
    uint64_t whole = 0;
    std::vector<ListRecord> lists;
};

}  // namespace engine
