#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;

// A small pooled widget that stands on the screen over one world object: a name plate, a bar, a marker, a bubble. It
// lives under the window manager's dialog layer, and after every frame it moves to where its owner is seen.
class BaseDialog : public BaseUI {
 public:
  static void Describe(Schema<BaseDialog>& schema);

  // Ready for a new owner: not removed, at unit scale.
  void Init() override;
  // Shown, it stands over its owner in the same frame.
  void SetActive(bool active) override;
  // After the frame's updates, while shown. Kinds do their own work after this.
  virtual void OnUpdate();
  virtual void SetDialog(Ref<SceneNode> owner, Vec3 offset, Vec3 uiOffset);
  virtual void SetOffset(Vec3 offset);
  // Over the owner's position plus Offset, moved by UIOffset (in pixels of the 1280 x 720 screen).
  virtual void UpdatePos();
  // Where UpdatePos puts it; only while it has an owner.
  Vec3 HomePosition() const;
  virtual void Click() {}
  // Whether it is hidden while it meets the HUD. Kinds that fade themselves keep to their own fading.
  virtual bool GivesWayToHud() const { return true; }
  // Whether it is hidden, too, while the screen's edge cuts it: a plate whose owner stands all but off the screen
  // stays with its owner rather than be moved in (see FieldPlates), and is not read in part.
  virtual bool HidesWhereCut() const { return false; }
  // Whether it rises clear of the squad's plates, as a mark or a place's name by which the leader stands would
  // otherwise hide her own.
  virtual bool GivesWayToSquad() const { return false; }
  // The squad's plates on the screen, shown now under the dialog layer. The names of things in the world give way to
  // them, for a name over a plate hides the squad member's own.
  static std::vector<Rect2> SquadPlates();
  // Every dialog of that kind on or below the layer, shown or not, in the layer's order. Each plate, name and bubble
  // places itself among the others every frame, and a walk of the whole layer for each of them was most of a frame's
  // work: the list is gathered again only once a part or a node has joined or left the layer's tree.
  template <class T>
  static const std::vector<Ref<T>>& OnLayer(const SceneNode& layer) {
    static PerRun<LayerList<T>> list;
    list->Refresh(layer);
    return list->Found;
  }
  // How far up, in screen pixels, `box` must rise to stand clear of every obstacle that it meets, each rise perhaps
  // onto a higher one; 0 when it meets none.
  static float RiseClearOf(Rect2 box, const std::vector<Rect2>& obstacles, float gap = 1);
  // How far it must sink, in the same way, to lie clear of them below them.
  static float SinkClearOf(Rect2 box, const std::vector<Rect2>& obstacles, float gap = 1);

  void AfterFrame() override;

  Ref<SceneNode> Owner;  // not moved while there is none
  Vec3 Offset{};         // world units
  Vec3 UIOffset{};       // reference pixels

 protected:
  template <class T>
  struct LayerList {
    Ref<const SceneNode> Layer;
    uint32_t Revision = 0;
    std::vector<Ref<T>> Found;

    void Refresh(const SceneNode& layer) {
      if (Layer == &layer && Revision == layer.BelowRevision()) return;
      Layer = &layer;
      Revision = layer.BelowRevision();
      Found = layer.GetAllBelow<T>(Among::All);
    }
  };

  // Counts `remain` down by this frame's time and fills `gauge` with the part of `total` gone. False once it has run
  // out, at once for a `total` of 0.
  static bool CountDown(float& remain, float total, const Ref<GuiImage>& gauge);
  // A copy of the pool entry named after the class, under the dialog layer. Empty when the pool has none.
  static Ref<SceneNode> SpawnDialog(std::string_view name);
  template <class T>
  static Ref<T> SpawnDialog() {
    const Ref<SceneNode> node = SpawnDialog(TypeName<T>());
    return node ? node->Get<T>() : nullptr;
  }
  // A copy of T given to `owner` through its Set, then shown or hidden. Empty when the pool has none.
  template <class T, class Owner>
  static Ref<T> SpawnSet(const Owner& owner, bool shown) {
    const Ref<T> dialog = SpawnDialog<T>();
    if (!dialog) return nullptr;
    dialog->Set(owner);
    dialog->SetActive(shown);
    return dialog;
  }
};
