#pragma once

#include "engine/Core.h"

class InteractionDialog;
class WorldText;

// The name over someone or something that stands in the field, a child of its node, and the talk marker that goes
// with it, laid out as docs/ui.md says: it rises clear of the squad's members and plates, a person's goes under her
// feet where the squad takes the place over her head, it stays on the screen by its side, and the marker stands by it.
namespace FieldName {

constexpr float kNameRise = 0.34f;   // world units from the top of the body to the middle of the name
constexpr float kMarkerLift = 44.f;  // reference pixels from the top of the body to the talk marker, at first

// Lays out a shown name whose owner's body is `height` world units tall: a person's, or a thing's.
void Place(const Ref<WorldText>& name, const SceneNode& owner, float height, bool person,
           const Ref<InteractionDialog>& marker);
// Where the name stands on the screen, while it is shown.
std::optional<Rect2> OnScreen(const Ref<WorldText>& name);

}  // namespace FieldName
