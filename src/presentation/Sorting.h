#pragma once

#include "engine/Core.h"

// The drawing layers, back to front. BGUnder is no real layer, and draws as Default.
NAMED_ENUM(eSortingLayerType, BGUnder, Default, BG, ObjectUnder, Object, ObjectOver, Frame, Sky, UI, UIText, Count);

namespace SortingLayerUtil {

// Until this has run, every id is 0.
void Init();
std::string GetName(eSortingLayerType t);
int GetID(eSortingLayerType t);

// The names of the layers.
inline std::string BGUnder() { return GetName(eSortingLayerType::BGUnder); }
inline std::string DEFAULT() { return GetName(eSortingLayerType::Default); }
inline std::string BG() { return GetName(eSortingLayerType::BG); }
inline std::string ObjectUnder() { return GetName(eSortingLayerType::ObjectUnder); }
inline std::string OBJECT() { return GetName(eSortingLayerType::Object); }
inline std::string ObjectOver() { return GetName(eSortingLayerType::ObjectOver); }
inline std::string Frame() { return GetName(eSortingLayerType::Frame); }
inline std::string Sky() { return GetName(eSortingLayerType::Sky); }
inline std::string UI() { return GetName(eSortingLayerType::UI); }
inline std::string UIText() { return GetName(eSortingLayerType::UIText); }

// Their ids.
inline int BGUnder_ID() { return GetID(eSortingLayerType::BGUnder); }
inline int DEFAULT_ID() { return GetID(eSortingLayerType::Default); }
inline int BG_ID() { return GetID(eSortingLayerType::BG); }
inline int ObjectUnder_ID() { return GetID(eSortingLayerType::ObjectUnder); }
inline int OBJECT_ID() { return GetID(eSortingLayerType::Object); }
inline int ObjectOver_ID() { return GetID(eSortingLayerType::ObjectOver); }
inline int Frame_ID() { return GetID(eSortingLayerType::Frame); }
inline int Sky_ID() { return GetID(eSortingLayerType::Sky); }
inline int UI_ID() { return GetID(eSortingLayerType::UI); }
inline int UIText_ID() { return GetID(eSortingLayerType::UIText); }

}  // namespace SortingLayerUtil

namespace GameUtil {

// What stands lower on the screen, or level with it and further right, is drawn in front.
inline int CalSortingOrder(Vec3 groundPos) {
  return Math::ToInt(double{Math::Round(2 * groundPos.x)} + Math::Round(-100 * groundPos.y));
}

}  // namespace GameUtil

// An offset that the owner's sorting code adds to the order that it works out for this node.
class SortingOrderUtil : public Component {
 public:
  static void Describe(Schema<SortingOrderUtil>& schema);
  // 0 when the component's node has no such offset.
  static int GetValue(Ref<Component> comp);

  int Value = 0;
};
