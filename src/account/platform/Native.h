// Puts a picture file from the device into a photo frame.
#pragma once

#include <string>

#include "common/Manager.h"

namespace engine {
class Node;
}

namespace tamsel {

class BagItem;

class Native final : public Manager<Native> {
public:
    /// Keeps a copy of `source` at the item's own path, and shows it on the frame's second material.
    void ChooseOk(const std::string& source, Ref<Node> frame, BagItem& item);
};

}  // namespace tamsel
