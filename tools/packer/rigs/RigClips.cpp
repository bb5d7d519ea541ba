/*
 * Compiles the written clips of a rig into sampled curves, attachment showings and timed events.
 * Each clip first becomes a draft of functions over the fraction 0 to 1 of its length, built from
 * the drafts it uses and then from its own keys. Baking evaluates those functions at even steps
 * and turns fractions into times by the clip's length. Channel numbers tie it together: the name
 * list, the setup pose and the motions must all count channels alike.
 */
#include "packer/rigs/ClipKeys.h"
#include "packer/rigs/RigSource.h"

namespace {

constexpr float SampleRate = 30;
constexpr int LeastSteps = 24;
constexpr int ShowSteps = 100;

// A clip as functions of the fraction of its length, which is what lets clips be stretched, shifted and added up.
struct ClipDraft {
  using Motion = std::function<float(float)>;                     // the change from the setup pose
  using Show = std::function<std::optional<std::string>(float)>;  // none: the clip has no say

  std::multimap<int, Motion> Motions;  // by channel; they add up
  // Equal keys keep the order of insertion, which is what makes "last" mean the clip's own keys
  // after those of the clips it uses.
  std::multimap<int, Show> Shows;      // by slot; the last with a say wins
  std::vector<RigClip::Event> Events;
};

// How one clip is laid into another.
struct Layer {
  // The used clip's time at a time of the new one.
  float Inner(float t) const {
    // A whole number stays at the end of its pass instead of falling back to 0. With Repeat 2, t =
    // 0.75 gives 1.5 and so 0.5, while t = 1 gives 2 and so 1, the last pose.
    float inner = t * static_cast<float>(Repeat) + Shift;
    if (inner > 1) inner -= std::ceil(inner) - 1;
    return Reverse ? 1 - inner : inner;
  }
  // The inverse of Inner for one pass, used to place events. With Repeat 2 and Shift 0.25, an
  // event at 0.5 lands in pass 1 at (0.25 + 1) / 2 = 0.625, and Inner(0.625) is 0.5 again.
  float Outer(float inner, int pass) const {
    if (Reverse) inner = 1 - inner;
    // A plain layer skips the wrap, so that an event at 1 stays at the end of its pass.
    if (Reverse || Shift != 0) inner = Math::Wrap(inner - Shift, 1);
    return (inner + static_cast<float>(pass)) / static_cast<float>(Repeat);
  }

  KeyCurve Gain{{{0, 1}}};
  int Repeat = 1;
  float Shift = 0;
  bool Reverse = false;
  bool Mirror = false;
  std::string Without;
};

// "arm_l.turn" for "arm_r.turn".
std::string OtherSide(const std::string& name) {
  // A name with neither mark comes back unchanged, so a mirrored layer leaves the middle bones on
  // their own channels.
  return Strings::Contains(name, "_l.") ? Strings::Replace(name, "_l.", "_r.") : Strings::Replace(name, "_r.", "_l.");
}

class ClipCompiler {
 public:
  ClipCompiler(Rig& rig, const Json& clips, const RigAssets& assets, float pixel)
      : Target(rig), Clips(clips), Assets(assets), Pixel(pixel), Drafts(clips, "clip", [this](const Json& json) {
          return ReadDraft(json);
        }) {
    // The position in this list is the channel number, so the order must match the rig's
    // numbering: all bones of one property, then the next property. With 3 bones, ".y" of bone 1
    // is 2 * 3 + 1 = 7.
    for (const char* property : {".turn", ".x", ".y", ".scale_x", ".scale_y"}) {
      for (const RigBone& bone : rig.Bones) ChannelNames.push_back(bone.Name + property);
    }
    for (const RigConstraint& constraint : rig.Constraints) ChannelNames.push_back(constraint.Name + ".mix");
    for (const RigSlot& slot : rig.Slots) ChannelNames.push_back(slot.Name + ".alpha");
  }

  void Run() {
    for (const auto& [name, json] : Clips.Members()) {
      const ClipDraft& draft = Drafts.Get(name, json);
      // The length is the clip's own and is not taken from a used clip, whose draft knows only
      // fractions and stretches to fit.
      const float length = ReadOr(json["length"], 1.0f);
      if (!(length > 0)) json.Reject("a clip's length must be above 0");
      // A fragment is still drafted and checked, but only serves other clips.
      if (!IsFragment(name)) Target.Clips.push_back(MakeShared<RigClip>(Bake(draft, name, length)));
    }
  }

 private:
  ClipDraft ReadDraft(const Json& json) {
    json.AllowOnly({"length", "loop", "use", "keys", "events"});
    const bool loops = ReadOr(json["loop"], false);
    ClipDraft draft;
    // Used clips go in before the clip's own keys, so that its own shows have the last say.
    // Getting a used draft may read that clip first, which makes this recursive.
    for (const Json& use : OneOrMany(json["use"])) {
      const Json& name = use.IsObject() ? use.Require("clip") : use;
      AddLayer(draft, Drafts.Get(name.ToText(), name), use.IsObject() ? ReadLayer(use, loops) : Layer());
    }
    for (const auto& [path, keys] : json["keys"].Members()) AddKeys(draft, path, keys, loops);
    // ReadClipKeys takes anything but a map or a list as one key at 0, so a clip without events
    // must not reach it.
    if (json.Has("events")) AddEvents(draft, json["events"]);
    return draft;
  }

  static Layer ReadLayer(const Json& json, bool loops) {
    json.AllowOnly({"clip", "gain", "repeat", "shift", "reverse", "mirror", "without"});
    Layer layer;
    if (json.Has("gain")) layer.Gain = SmoothCurve(ReadClipKeys(json["gain"], loops), loops);
    layer.Repeat = ReadOr(json["repeat"], 1);
    // Inner folds back only times above 1, so a negative shift has to be brought into 0 to 1 here.
    layer.Shift = Math::Wrap(ReadOr(json["shift"], 0.0f), 1);
    layer.Reverse = ReadOr(json["reverse"], false);
    layer.Mirror = ReadOr(json["mirror"], false);
    layer.Without = json["without"].ToText();
    if (layer.Repeat < 1) json.Reject("repeat must be 1 or more");
    return layer;
  }

  // The new functions hold the layer by value, as it may be a temporary, but the used clip's
  // functions by reference. The used draft must therefore outlive this one. Gain follows the new
  // clip's time and scales motions only, not shows or events.
  void AddLayer(ClipDraft& draft, const ClipDraft& used, const Layer& layer) const {
    for (const auto& [channel, motion] : used.Motions) {
      // Without is matched against the name in the used clip, before mirroring: leaving out
      // "arm_l.turn" drops the motion that would have landed on "arm_r.turn".
      if (MatchesAny(layer.Without, ChannelNames[channel])) continue;
      const auto twin =
          layer.Mirror ? std::ranges::find(ChannelNames, OtherSide(ChannelNames[channel])) : ChannelNames.end();
      // Without a twin the motion keeps its channel. Mirroring changes the channel, not the sign
      // of the value.
      draft.Motions.emplace(twin == ChannelNames.end() ? channel : static_cast<int>(twin - ChannelNames.begin()),
                            [layer, &motion](float t) { return motion(layer.Inner(t)) * layer.Gain.Evaluate(t); });
    }
    for (const auto& [slot, show] : used.Shows) {
      if (MatchesAny(layer.Without, Target.Slots[slot].Name + ".show")) continue;
      draft.Shows.emplace(slot, [layer, &show](float t) { return show(layer.Inner(t)); });
    }
    // Every pass gets its own copy of the events: with Repeat 2, one at 0.5 comes at 0.25 and
    // 0.75.
    for (int pass = 0; pass < layer.Repeat && !MatchesAny(layer.Without, "events"); ++pass) {
      for (const auto& [time, name] : used.Events) draft.Events.push_back({layer.Outer(time, pass), name});
    }
  }

  void AddKeys(ClipDraft& draft, const std::string& path, const Json& json, bool loops) const {
    // Only the last dot separates the property. A path with no dot gets an empty property and ends
    // in the rejection below.
    const size_t dot = path.rfind('.');
    const std::string subjects = path.substr(0, dot), property = dot == path.npos ? "" : path.substr(dot + 1);
    const ClipKeys keys = ReadClipKeys(json, loops, property == "pos");
    // Places and turns are written as changes from the setup pose; scales, mixes and alphas as they are.
    const auto add = [&](int channel, float unit, bool isChange, std::optional<int> component = {}) {
      // Baking starts from the setup pose and adds the motions, so an absolute value has the setup
      // taken off here. A scale of 1.5 over a setup of 1 is stored as 0.5 and bakes to 1.5; two
      // such layers add up to 2.
      const float setup = isChange ? 0 : Target.SetupPose[channel];
      draft.Motions.emplace(channel, [=, curve = SmoothCurve(keys, loops, component)](float t) {
        return curve.Evaluate(t) * unit - setup;
      });
    };

    if (property == "show") {
      for (const int slot : Select(Target.Slots, subjects, json, "slot"))
        draft.Shows.emplace(slot, ReadShow(slot, keys));
    } else if (property == "alpha") {
      for (const int slot : Select(Target.Slots, subjects, json, "slot")) add(Target.AlphaChannel(slot), 1, false);
    } else if (property == "mix") {
      for (const int i : Select(Target.Constraints, subjects, json, "constraint")) add(Target.MixChannel(i), 1, false);
    } else if (MatchesAny("turn x y pos scale scale_x scale_y", property)) {
      for (const int bone : Select(Target.Bones, subjects, json, "bone")) {
        if (property == "turn") add(Target.Channel(Rig::Turn, bone), 1, true);
        if (property == "x") add(Target.Channel(Rig::X, bone), Pixel, true);
        if (property == "y") add(Target.Channel(Rig::Y, bone), Pixel, true);
        // One list of pairs becomes two curves, the first component on the x channel and the
        // second on y.
        if (property == "pos") add(Target.Channel(Rig::X, bone), Pixel, true, 0);
        if (property == "pos") add(Target.Channel(Rig::Y, bone), Pixel, true, 1);
        if (property == "scale" || property == "scale_x") add(Target.Channel(Rig::ScaleX, bone), 1, false);
        if (property == "scale" || property == "scale_y") add(Target.Channel(Rig::ScaleY, bone), 1, false);
      }
    } else {
      json.Reject(Format("unknown property in \"{0}\"", path));
    }
  }

  ClipDraft::Show ReadShow(int slot, const ClipKeys& keys) const {
    // The entry at -1 comes before any key, so the lookup below always has a step to go back to,
    // and the clip has no say until its first key.
    std::map<float, std::optional<std::string>> steps{{-1, std::nullopt}};
    for (const auto& [time, json] : keys) {
      const std::string word = json->ToText();
      const std::string name = word == "own" ? Target.Slots[slot].Name : word;
      // One skin with the attachment is enough; the others may lack it.
      const auto hasIt = [&](const Shared<RigSkin>& skin) { return skin->Find(slot, name) != nullptr; };
      if (word == "keep") {
        // "keep" leaves the choice to the layers before, while "none" is a say of its own, an
        // empty name that overrides them.
        steps[time] = std::nullopt;
      } else if (word == "none" || std::ranges::any_of(Target.Skins, hasIt)) {
        steps[time] = word == "none" ? "" : name;
      } else {
        json->Reject(Format("unknown attachment \"{0}\"", name));
      }
    }
    // The latest key at or before t holds: with keys at 0.2 and 0.6, t = 0.5 takes the one at 0.2.
    return [steps](float t) { return std::prev(steps.upper_bound(t))->second; };
  }

  void AddEvents(ClipDraft& draft, const Json& json) const {
    // Read as not looping even in a loop, so three listed entries fall at 0, 0.5 and 1. An entry
    // may itself be a list of events for one moment.
    for (const auto& [time, names] : ReadClipKeys(json, false)) {
      for (const Json& name : OneOrMany(*names)) {
        const std::string& text = name.AsText();
        if (text.starts_with("snd:") && !Assets.HasSound(text.substr(4))) name.Reject("unknown sound in " + text);
        draft.Events.push_back({time, text});
      }
    }
  }

  RigClip Bake(const ClipDraft& draft, const std::string& name, float length) const {
    RigClip clip;
    clip.Name = name;
    clip.Duration = length;
    for (int channel = 0; channel < std::ssize(ChannelNames); ++channel) {
      if (draft.Motions.contains(channel)) clip.Curves.push_back(BakeCurve(draft, channel, length));
    }
    for (int slot = 0; slot < std::ssize(Target.Slots); ++slot) {
      if (draft.Shows.contains(slot)) BakeShowings(clip, draft, slot);
    }
    for (const auto& [time, event] : draft.Events) clip.Events.push_back({time * length, event});
    // Layers add their events out of order. The stable sort keeps events of the same time in the
    // order they were added.
    std::ranges::stable_sort(clip.Events, {}, &RigClip::Event::Time);
    return clip;
  }

  RigClip::Curve BakeCurve(const ClipDraft& draft, int channel, float length) const {
    // A clip of length 2 gets 60 steps; one of 0.5 would get 15 and is raised to 24. Both ends are
    // sampled, so there is one sample more than steps.
    const int steps = std::max(LeastSteps, Math::CeilToInt(length * SampleRate));
    const auto [first, last] = draft.Motions.equal_range(channel);
    std::vector<float> samples;
    for (int step = 0; step <= steps; ++step) {
      float value = Target.SetupPose[channel];
      for (auto motion = first; motion != last; ++motion) value += motion->second(float(step) / float(steps));
      // Rounding to 1/4096 removes tiny float differences, which would otherwise keep a still
      // channel from shrinking to one sample below.
      samples.push_back(Math::Round(value * 4096) / 4096);
    }
    if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(1);
    return {channel, std::move(samples)};
  }

  // Samples who has the say at each step and joins equal neighbours into one showing.
  static void BakeShowings(RigClip& clip, const ClipDraft& draft, int slot) {
    const auto [first, last] = draft.Shows.equal_range(slot);
    std::optional<std::string> before;
    for (int step = 0; step < ShowSteps; ++step) {
      std::optional<std::string> now;
      for (auto show = first; show != last; ++show) {
        // Sampling mid-step makes a key on a step's edge start exactly there: for a key at 0.25,
        // step 24 looks at 0.245 and misses it, step 25 at 0.255 finds it and starts at 25/100.
        if (auto said = show->second((float(step) + 0.5f) / ShowSteps)) now = std::move(said);
      }
      if (now == before) continue;
      const float time = clip.Duration * float(step) / ShowSteps;
      // When a name was set before, the last showing in the clip is this slot's open one, so it is
      // the one to close.
      if (before) clip.Showings.back().Until = time;
      // The end lies past the clip until a later change sets it, so a showing that is never
      // replaced covers the last moment too.
      if (now) clip.Showings.push_back({slot, time, 2 * clip.Duration, *now});
      before = now;
    }
  }

  Rig& Target;
  const Json& Clips;
  const RigAssets& Assets;
  float Pixel;
  std::vector<std::string> ChannelNames;
  Definitions<ClipDraft> Drafts;  // they never move, so a layer refers to the functions of the clip that it uses
};

}  // namespace

// The rig's bones, constraints, slots, skins and setup pose must be complete before this call, as
// names and channels are looked up in them. The drafts go away with the compiler; the baked clips
// hold plain samples and do not refer to them.
void CompileClips(Rig& rig, const Json& clips, const RigAssets& assets, float pixel) {
  ClipCompiler(rig, clips, assets, pixel).Run();
}
