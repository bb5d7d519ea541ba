/*
 * Tests what appears briefly on the field: pooled objects, the PlayEffect holders that place and
 * time an effect, and the floating texts. Objects are spawned by name from the ObjectPool and go
 * back to it when their time is up, so many checks wait past that time and then count what is in
 * use or idle. Holders and texts are used again and again, which is why several tests look for
 * traces of an earlier use.
 */
#include "combat/Enums.h"
#include "engine/anim/ParticleView.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "engine/text/WorldText.h"
#include "foundation/ObjectPool.h"
#include "packer/Pack.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/Sorting.h"
#include "presentation/effects/EffectCtrl.h"
#include "presentation/effects/FloatingText.h"
#include "presentation/effects/PlayEffect.h"
#include "support/EngineTest.h"

namespace {

class Effects : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SortingLayerUtil::Init();
    // The pool has to exist before anything is registered, and these four are what the holders and
    // texts are spawned from.
    SceneNode::Create("Pool")->Add<ObjectPool>();
    for (const char* name : {"PlayEffect", "TM_TextEffect", "TextEffect", "TextDelayEffect"}) {
      Pool(Templates::Find(Format("Effects/{0}", name)));
    }
  }
  // Registers a template and returns the copy made for it, the one that the first Spawn of that
  // name hands out.
  static Ref<SceneNode> Pool(Ref<SceneNode> source) {
    return ObjectPool::Inst->AddPooledObjectData(MakeShared<ObjectPoolData>(ObjectPoolData{.Template = source}));
  }
  static Ref<SceneNode> Pool(const std::string& name, const std::string& yaml) {
    return Pool(Templates::Build(ParseYaml(yaml, "test"), name));
  }
  static size_t InUse() { return ObjectPool::Inst->SpawnedCount(); }
};

TEST_F(Effects, ThePoolHandsOutTheLongestIdleAndTakesEachBackOnce) {
  const auto first = Pool("Thing", "SimplePoolObj:");
  EXPECT_TRUE(ObjectPool::Spawn("Thing", {}) == first);
  // The only copy is out, so the pool has to make another.
  const auto second = ObjectPool::Spawn("Thing", {});
  const size_t idle = ObjectPool::Inst->IdleCount();
  // Asks for a give-back in one second, which the immediate one below overtakes.
  ObjectPool::Despawn(second, 1);
  // `second` is given back twice, yet the idle count grows by 2 and not 3. Otherwise one object
  // could be handed to two users.
  for (const auto& thing : {second, first, second}) ObjectPool::Despawn(thing);
  EXPECT_EQ(ObjectPool::Inst->IdleCount(), idle + 2);
  // It went back before `first`, so it has been idle longer.
  EXPECT_TRUE(ObjectPool::Spawn("Thing", {}) == second);
  Wait(1.1);
  EXPECT_TRUE(second->IsActiveSelf()) << "a give-back meant for its last life took it";
  EXPECT_FALSE(ObjectPool::Spawn("Unknown", {}));

  ObjectPool::ClearPool();
  // Its pool is gone, so the object is destroyed instead of being kept, and both references turn
  // empty after the step.
  ObjectPool::Despawn(second);
  Step();
  EXPECT_FALSE(first || second);
}

TEST_F(Effects, TheLowLevelHalvesEmissionUnlessTheEffectObjects) {
  // Has to be set before pooling, because emission is thinned when the copy is made.
  ObjectPool::LowSpec = true;
  const std::string particles = "ParticleView: {Sprites: [Kit/Star], Rate: 10, Bursts: [{Count: 1}, {Count: 5}]}";
  const auto thinned = Pool("A", particles)->Get<ParticleView>();
  // The rate goes from 10 to 5 and the burst of 5 down to 2, but a burst of 1 stays, as half of it
  // would be nothing.
  EXPECT_TRUE(thinned->Rate == 5 && thinned->Bursts[0].Count == 1 && thinned->Bursts[1].Count == 2);
  EXPECT_EQ(Pool("B", particles + "\nEffectUtil: {UseLowSpec: false}")->Get<ParticleView>()->Rate, 10);
}

TEST_F(Effects, AHolderTimesSortsAndFollowsItsEffect) {
  // One part lies on the Object layer and one on BG with an order of its own, to show which of
  // them sorting may touch.
  const auto instance = Pool("Flash", R"({EffectUtil: {PlayTime: 1.5}, children: {
    Body: {SortingGroup: {SortingLayer: Object}}, Scorch: {SortingGroup: {SortingLayer: BG, SortingOrder: 3}}}})");
  const auto gun = SceneNode::Create("Gun");
  const auto holder = PlayEffect::Create("Flash", {})->SetFollow(gun, {1, 1, 0}, [] { return Vec3(-1, 0, 0); });
  holder->FollowSorting = true;
  gun->SetPosition({0, -2, 0});
  Wait(1.4);
  // The direction points left, so the offset's x is turned over while its y stays: (0, -2) with
  // (1, 1) gives (-1, -1).
  EXPECT_LT(Math::Distance(holder->GetNode().Position(), {-1, -1, 0}), 1e-5f);
  EXPECT_EQ(instance->FindChild("Body")->Get<SortingGroup>()->SortingOrder, 202);
  // Only the part on the Object layer was sorted anew; the ground mark keeps its 3.
  EXPECT_EQ(instance->FindChild("Scorch")->Get<SortingGroup>()->SortingOrder, 3);
  // 1.6 seconds in all, past the PlayTime of 1.5: both effect and holder are back in the pool.
  Wait(0.2);
  EXPECT_EQ(InUse(), 0u);

  // The same holder, now with no effect, keeps nothing of the last one.
  ASSERT_TRUE(PlayEffect::Create("Missing", {}) == holder);
  EXPECT_TRUE(!holder->Util && holder->PlayTime == 10);
  // This one is to outlast both its own 1.5 seconds and the 10 of a holder without an effect.
  const auto other = PlayEffect::Create("Flash", {}, true);
  holder->Remove();
  // A second Remove must do nothing. The effect that this holder once had now belongs to `other`
  // and must stay there.
  holder->Remove();
  Wait(11);
  EXPECT_TRUE(instance->IsUnder(other->NodeRef()));
}

// A holder turns and mirrors as the effect that it was last set to says: one that stays level ignores a direction, and
// the same holder set again to one that turns turns.
TEST_F(Effects, AHolderTurnsAsTheEffectThatItWasLastSetToSays) {
  Pool("Blast", "{EffectUtil: {PlayTime: 0.5, IsUpdateDir: false, IsUpdateFlip: false}}");
  Pool("Flash", "{EffectUtil: {PlayTime: 0.5}}");
  const auto gun = SceneNode::Create("Gun");
  // Returns where the holder's own left points while the effect plays. The two waits add up to 0.6
  // seconds, past the PlayTime of 0.5, so each call finds the holder back in the pool and uses it
  // again.
  const auto turns = [&](const std::string& effect) {
    const auto holder = PlayEffect::Create(effect, {});
    holder->SetFollow(gun, {}, [] { return Vec3(0, 1, 0); }, [] { return true; });
    Wait(0.1);
    const Vec3 ahead = holder->GetNode().LocalRotation() * Vec3(-1, 0, 0);
    Wait(0.5);
    return ahead;
  };
  EXPECT_LT(Math::Distance(turns("Blast"), {-1, 0, 0}), 1e-5f);
  EXPECT_GT(Math::Distance(turns("Flash"), {-1, 0, 0}), 0.5f);
  // Repeated after Flash, since a rotation left over from it would show here.
  EXPECT_LT(Math::Distance(turns("Blast"), {-1, 0, 0}), 1e-5f);
  EXPECT_EQ(InUse(), 0u);
}

TEST_F(Effects, AHolderThatHasFollowedNothingFollowsWhatItIsGiven) {
  Pool("Flash", "{EffectUtil: {PlayTime: 2}}");
  const auto gun = SceneNode::Create("Gun");
  const auto holder = PlayEffect::Create("Flash", {});
  // Lets the holder run with nothing to follow first, so that SetFollow has to take effect in the
  // middle of its life.
  Wait(0.5);
  holder->SetFollow(gun, {1, 0, 0}, [] { return Vec3(-1, 0, 0); });
  gun->SetPosition({3, 4, 0});
  Wait(0.1);
  EXPECT_LT(Math::Distance(holder->GetNode().Position(), {2, 4, 0}), 1e-5f);
  gun->SetPosition({-3, 0, 0});
  // The second move shows that the target is followed and not just read once: -3 - 1 is -4.
  Wait(0.1);
  EXPECT_LT(Math::Distance(holder->GetNode().Position(), {-4, 0, 0}), 1e-5f);
}

TEST_F(Effects, EveryStyleOfTextEndsOnTimeAndThePoolStopsGrowing) {
  using enum FloatingText::eStyle;
  // Each text must still be there after Least and gone after Most, which holds its length between
  // two bounds.
  const struct {
    FloatingText::eStyle Style;
    float Least, Most;
  } lives[] = {{None, 0.35f, 0.7f},    {FallingDown, 0.35f, 0.7f}, {UpDown, 0.35f, 0.7f},
               {MoveDir, 0.35f, 0.7f}, {Up, 1.65f, 1.8f},          {Stamp, 1.25f, 1.4f}};
  for (const auto& life : lives) {
    const auto text = TM_TextEffect::Create({0, 1, 0}, {}, {1, 0, 0}, "12", 4, Rgba::Red, life.Style);
    EXPECT_EQ(text->GetColor(), Rgba::Red);
    Wait(life.Least);
    EXPECT_EQ(InUse(), 1u);
    Wait(life.Most - life.Least);
    EXPECT_EQ(InUse(), 0u);
  }
  const auto owner = SceneNode::Create("Owner")->Add<BaseObject>();
  const auto fight = [&] {
    // Three texts every 0.1 seconds for 4 seconds, so many are alive at once. The wait after the
    // loop outlasts the longest style, and all of them are idle when counted.
    for (int i = 0; i < 40; ++i, Wait(0.1)) {
      EffectCtrl::Headshot(owner);
      EffectCtrl::Heal(owner, 5);
      TextDelayEffect::Create({}, {}, "late", 30, Rgba::White, 0);
    }
    Wait(2);
    return ObjectPool::Inst->IdleCount();
  };
  const size_t warm = fight();
  // The first round grows the pool to its peak, and the same load again must get by without new
  // copies.
  EXPECT_EQ(fight(), warm);
}

TEST_F(Effects, EachShortStyleMovesItsOwnWay) {
  using enum FloatingText::eStyle;
  const Vec3 start{0, 1, 0};
  const auto after = [&](FloatingText::eStyle style, float seconds) {
    const auto text = TM_TextEffect::Create(start, {}, {1, 0, 0}, "12", 4, Rgba::Red, style);
    Wait(seconds);
    // Both values are copied before the longer wait, in which the text ends and goes back to the
    // pool.
    const Vec3 at = text->GetNode().Position(), scale = text->GetNode().LocalScale();
    Wait(2);
    return std::pair{at, scale};
  };
  EXPECT_EQ(after(None, 0.2f).first, start);
  const Vec3 flown = after(MoveDir, 0.2f).first;
  // It flies along its direction (1, 0, 0), so the height stays at exactly 1.
  EXPECT_TRUE(flown.x > 0 && flown.x < 3.5f && flown.y == 1) << flown.x;
  const Vec3 bobbed = after(UpDown, 0.2f).first;
  EXPECT_TRUE(bobbed.x == 0 && bobbed.y != 1) << bobbed.y;
  const Vec3 fallen = after(FallingDown, 0.3f).first;
  EXPECT_TRUE(fallen.x != 0 && fallen.y < 1) << fallen.x << " " << fallen.y;
  // Looked at very early, while the stamp is still larger than its final size; it never leaves its
  // place.
  const auto [stamped, scale] = after(Stamp, 0.05f);
  EXPECT_TRUE(stamped == start && scale.x > 1 && scale.x < 2) << scale.x;
}

// What floats off a fighter, as the call of a headshot, is read in the player's language, as the rest of the field is.
TEST_F(Effects, TheCallsThatFloatOffAFighterAreInThePlayersLanguage) {
  const auto owner = SceneNode::Create("Owner")->Add<BaseObject>();
  const auto floated = [&](const std::function<void()>& call) {
    call();
    std::string text;
    // Takes the text of whatever label it finds, so just one may be on the field. The wait clears
    // it away before the next call.
    for (const auto& label : Scene::FindAll<WorldText>()) text = label->Text;
    Wait(2);
    return text;
  };
  const struct {
    eLanguage Language;
    const char *Headshot, *Block, *Exp, *Full;
  } cases[] = {{eLanguage::ENG, "HEADSHOT!", "Block!", "EXP +12", "MAX"},
               {eLanguage::DEU, "KOPFTREFFER!", "Geblockt!", "EP +12", "MAX"},
               {eLanguage::VNM, "TRÚNG ĐẦU!", "Chặn!", "XP +12", "TỐI ĐA"}};
  for (const auto& c : cases) {
    // Changed while the game runs, so the wording has to be looked up at each call and not kept
    // from an earlier one.
    USER::Option()->Language = c.Language;
    const std::string language = EnumName(c.Language);
    EXPECT_EQ(floated([&] { EffectCtrl::Headshot(owner); }), c.Headshot) << language;
    EXPECT_EQ(floated([&] { EffectCtrl::Block(owner, {0, 1, 0}); }), c.Block) << language;
    EXPECT_EQ(floated([&] { EffectCtrl::AddExp(owner, 12); }), c.Exp) << language;
    // A negative amount shows the word for full health in place of a number.
    EXPECT_EQ(floated([&] { EffectCtrl::Heal(owner, -1); }), c.Full) << language;
  }
}

}  // namespace
