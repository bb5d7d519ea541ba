/*
 * Fills a rig's list of skins. Run first builds the default skin from the slots' own sprites and
 * attachments, then goes through the source's skins in order. Each of those is read as a draft, on
 * demand and through the drafts it uses, and its dyes are multiplied in at the end. Variants are
 * derived last, from dyed skins, by swapping sprites. The rig's sheet and slots must already be
 * filled in, with the slots in the order of the source.
 */
#include "engine/render/SpriteDef.h"
#include "packer/rigs/RigSource.h"

namespace {

// A skin before its dyes are applied, so that one that uses it can still change them.
struct SkinDraft {
  RigSkin Skin;
  // Colors by the name of the dye. They stay out of the tints until Dyed, so a skin that uses this
  // draft can replace a color instead of multiplying a second one on top.
  std::map<std::string, Rgba> Dyes;
};

class SkinCompiler {
 public:
  SkinCompiler(Rig& rig, const Json& source, const RigAssets& assets, float pixel)
      : Target(rig),
        Source(source),
        Assets(assets),
        Pixel(pixel),
        Drafts(source["skins"], "skin", [this](const Json& json) { return ReadDraft(json); }) {}

  void Run() {
    const auto fallback = MakeShared<RigSkin>(RigSkin{std::string(Rig::DefaultSkinName), {}});
    // The list shares this skin with the code below, so what is added to it after this line still
    // reaches the rig.
    Target.Skins.push_back(fallback);
    for (int slot = 0; slot < std::ssize(Target.Slots); ++slot) AddOwnAttachments(*fallback, slot);
    for (const auto& [name, json] : Source["skins"].Members()) {
      // Fragments are worked out too, before the check on their name, so a mistake in one is
      // reported even if nothing uses it.
      const RigSkin skin = Dyed(Drafts.Get(name, json), name);
      if (name == Rig::DefaultSkinName) {
        fallback->Add(skin);
      } else if (!IsFragment(name)) {
        AddWithVariants(skin);
      }
    }
  }

 private:
  // Finds the source by position, which holds because ReadSlots adds one slot for each member, in
  // order.
  const Json& SlotSource(int slot) const { return Source["slots"].Members()[slot].Value; }

  // `json` is a sprite's name, or a map that also changes the slot's own placement.
  RigAttachment ReadAttachment(int slot, const std::string& name, const Json& json) const {
    if (json.IsObject()) json.AllowOnly({"sprite", "at", "turn", "scale", "tint"});
    // A key in the map replaces the slot's value and is not added to it: with "at" in the map and
    // "turn" on the slot, each is taken from where it stands.
    const auto field = [&](const char* key) -> const Json& {
      return json.IsObject() && json.Has(key) ? json[key] : SlotSource(slot)[key];
    };
    const std::string pattern = (json.IsObject() ? json.Require("sprite") : json).ToText();
    // Lets one entry serve many slots: "{slot}_Red" becomes "Arm_Red" on the slot "Arm".
    const std::string sprite = Strings::Replace(pattern, "{slot}", Target.Slots[slot].Name);
    if (!Assets.HasSprite(Target.Sheet, sprite))
      json.Reject(Format("unknown sprite \"{0}/{1}\"", Target.Sheet, sprite));
    return {.Slot = slot,
            .Name = name,
            .Sprite = sprite,
            .Tint = ReadOr(field("tint"), Rgba()),
            .At = ReadOr(field("at"), Vec2()) * Pixel,
            .Turn = ReadOr(field("turn"), 0.0f),
            .Scale = ReadOr(field("scale"), Vec2(1)) * (Pixel * SpriteDef::PixelsPerUnit)};
  }

  RigAttachment Varied(RigAttachment attachment, const Json& spriteSuffix) const {
    const std::string sprite = attachment.Sprite + spriteSuffix.AsText();
    // A sprite without a counterpart for this suffix is kept, so a variant needs new art only
    // where it differs.
    if (Assets.HasSprite(Target.Sheet, sprite)) attachment.Sprite = sprite;
    return attachment;
  }

  void AddOwnAttachments(RigSkin& skin, int slot) const {
    const Json& json = SlotSource(slot);
    if (json.Has("sprite")) skin.Set(ReadAttachment(slot, Target.Slots[slot].Name, json["sprite"]));
    for (const auto& [name, attachment] : json["attachments"].Members()) {
      skin.Set(ReadAttachment(slot, name, attachment));
      if (!ReadOr(json["variants"], false)) continue;
      for (const auto& [suffix, spriteSuffix] : Source["variants"].Members()) {
        // Through Varied's fallback each attachment gets a name for every suffix, even where it
        // shows the same sprite.
        skin.Set(Varied(ReadAttachment(slot, name + suffix, attachment), spriteSuffix));
      }
    }
  }

  // Goes from the general to the particular: first the skins it uses, in their order, then its own
  // sprites and dyes. A later color for a dye replaces an earlier one.
  SkinDraft ReadDraft(const Json& json) {
    json.AllowOnly({"use", "sprites", "dyes"});
    SkinDraft draft;
    for (const Json& name : OneOrMany(json["use"])) {
      // This may come back into ReadDraft for a skin not yet read. The reference stays valid
      // meanwhile, since a std::map does not move its entries.
      const SkinDraft& used = Drafts.Get(name.ToText(), name);
      draft.Skin.Add(used.Skin);
      for (const auto& [dye, color] : used.Dyes) draft.Dyes[dye] = color;
    }
    for (const auto& [patterns, sprite] : json["sprites"].Members()) {
      for (const int slot : Select(Target.Slots, patterns, sprite, "slot")) {
        draft.Skin.Set(ReadAttachment(slot, Target.Slots[slot].Name, sprite));
      }
    }
    for (const auto& [dyes, color] : json["dyes"].Members()) {
      for (const std::string& dye : Strings::Split(dyes, ' ')) {
        const auto takesIt = [&](const Json::Member& slot) { return slot.Value["dye"].ToText() == dye; };
        // A dye must be named by at least one slot, so that a misspelt one does not pass without
        // effect.
        if (std::ranges::none_of(Source["slots"].Members(), takesIt)) color.Reject(Format("unknown dye \"{0}\"", dye));
        draft.Dyes[dye] = ReadOr(color, Rgba());
      }
    }
    return draft;
  }

  RigSkin Dyed(const SkinDraft& draft, const std::string& name) const {
    // Works on a copy, as the draft must stay undyed for other skins that use it.
    RigSkin skin{name, draft.Skin.Entries};
    for (RigAttachment& entry : skin.Entries) {
      const auto dye = draft.Dyes.find(SlotSource(entry.Slot)["dye"].ToText());
      if (dye != draft.Dyes.end()) entry.Tint = entry.Tint * dye->second;
    }
    return skin;
  }

  void AddWithVariants(const RigSkin& skin) {
    Target.Skins.push_back(MakeShared<RigSkin>(skin));
    for (const auto& [suffix, spriteSuffix] : Source["variants"].Members()) {
      // With a suffix "_back", "knight" gets "knight_back" unless the source spells that skin out,
      // and "knight_back" does not get "knight_back_back".
      if (Source["skins"].Has(skin.Name + suffix) || skin.Name.ends_with(suffix)) continue;
      RigSkin variant{skin.Name + suffix, {}};
      for (const RigAttachment& entry : skin.Entries) variant.Set(Varied(entry, spriteSuffix));
      Target.Skins.push_back(MakeShared<RigSkin>(std::move(variant)));
    }
  }

  Rig& Target;
  const Json& Source;
  const RigAssets& Assets;
  float Pixel;
  Definitions<SkinDraft> Drafts;
};

}  // namespace

void CompileSkins(Rig& rig, const Json& source, const RigAssets& assets, float pixel) {
  SkinCompiler(rig, source, assets, pixel).Run();
}
