// The needs of a dog that an item serves.
#pragma once

namespace tamsel {

/// A set of four bits: eating, drinking, cleanliness and mood.
enum class AttributeType {
    None,
    Hanger,
    Thirsty,
    Hanger_Thirsty,
    Cleanliness,
    Hanger_Cleanliness,
    Thirsty_Cleanliness,
    Hanger_Thirsty_Cleanliness,
    Mood,
    Hanger_Mood,
    Thirsty_Mood,
    Hanger_Thirsty_Mood,
    Cleanliness_Mood,
    Hanger_Cleanliness_Mood,
    Thirsty_Cleanliness_Mood,
    Hanger_Thirsty_Cleanliness_Mood,
};

/// Whether `need` is among `needs`.
constexpr bool Serves(AttributeType needs, AttributeType need) {
    return (static_cast<int>(needs) & static_cast<int>(need)) != 0;
}

}  // namespace tamsel
