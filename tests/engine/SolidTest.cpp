/*
 * Places polygon, box and circle solids on scene nodes and puts questions to them, both directly
 * and through SolidWorld's raycasts and overlaps. The answers are compared with points worked out
 * by hand or, for random scenes, with the solids' own Contains. Moving, mirroring or hiding a node
 * must change the answers that follow.
 */
#include "engine/physics/SolidWorld.h"
#include "engine/physics/SpriteSolids.h"
#include "engine/render/SpriteView.h"
#include "foundation/ColliderUtil.h"
#include "support/EngineTest.h"

namespace {

using Solids = EngineTest;

// A square of side 4 with a notch from the top, two wide and three deep, so that its middle is
// outside the shape.
const std::vector<Vec2> Horseshoe = {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}};

// The solid keeps its default size, so the scale alone sets how large it is.
template <class T>
Ref<T> Place(Vec2 at, Vec2 scale = {1, 1}, float angle = 0) {
  const Ref<SceneNode> node = SceneNode::Create("Solid");
  node->SetLocal(ToVec3(at), Math::TurnZ(angle), ToVec3(scale, 1));
  return node->Add<T>();
}

Vec2 RandomPoint(float reach) { return {Rng::Float(-reach, reach), Rng::Float(-reach, reach)}; }

// Compares x and y only; as a macro it reports the line that used it.
#define EXPECT_AT(actual, x, y) EXPECT_LT(Math::Distance(Vec2(actual), Vec2(x, y)), 1e-4f)

// The scale of -2 turns the horseshoe upside down and doubles its height: the bar between its arms
// lies at y 2 to 4 and the notch opens downward. The ray going up therefore passes through the
// notch and stops at 2.
TEST_F(Solids, AConcaveOutlineFollowsItsNodeAndFallsSilentWhenHidden) {
  const Ref<PolygonSolid> shoe = Place<PolygonSolid>({10, 0}, {1, -2});
  shoe->SetPoints(Horseshoe);
  EXPECT_TRUE(shoe->Contains({10, 3}));
  EXPECT_FALSE(shoe->Contains({10, -3}));
  EXPECT_AT(shoe->ClosestPoint({10, 3.5f}), 10, 3.5f);
  EXPECT_AT(SolidWorld::Raycast({10, -9}, {0, 1}, Math::Infinity).value().Point, 10, 2);
  EXPECT_AT(SolidWorld::Raycast({10, 0}, {1, 0}, 5).value().Normal, -1, 0);
  // This ray starts inside, so there is no surface to take a normal from and it is the reversed
  // direction, brought to length 1.
  EXPECT_AT(SolidWorld::Raycast({10, 3}, {3, 4}, 0.1f).value().Normal, -0.6f, -0.8f);
  EXPECT_FALSE(SolidWorld::Raycast({10, 0}, {1, 0}, 5, Layers::MaskOf("Background")));

  const Ref<SceneNode> parent = SceneNode::Create("Parent");
  shoe->GetNode().SetParent(parent);
  parent->SetPosition({0, 50, 0});
  // The bar's far edge is now at y 54. A circle of radius 0.01 reaches it from 0.005 away but not
  // from 0.02.
  EXPECT_EQ(SolidWorld::OverlapCircle({10, 54.005f}, 0.01f), shoe);
  EXPECT_FALSE(SolidWorld::OverlapCircle({10, 54.02f}, 0.01f));
  parent->SetActive(false);
  EXPECT_FALSE(SolidWorld::OverlapCircle({10, 53}, 0.01f));
  EXPECT_FALSE(shoe->Contains({10, 53}));
}

TEST_F(Solids, RaysAgreeWithWalkingAlongThem) {
  std::vector<Ref<Solid>> all;
  for (int i = 0; i < 8; ++i) {
    const Ref<PolygonSolid> shoe = Place<PolygonSolid>(RandomPoint(12), {-0.7f, 0.9f}, Rng::Float(0, 360));
    shoe->SetPoints(Horseshoe);
    all.insert(all.end(), {shoe, Place<BoxSolid>(RandomPoint(12), {3, 1}, Rng::Float(0, 360)),
                           Place<CircleSolid>(RandomPoint(12), {2, 2})});
  }
  const auto isInside = [&](Vec2 p) {
    return std::any_of(all.begin(), all.end(), [&](auto s) { return s->Contains(p); });
  };

  constexpr float Length = 8;
  int hits = 0;
  for (int ray = 0; ray < 150; ++ray) {
    // One solid moves before each ray, so the world has to keep up with its nodes.
    all[ray % all.size()]->GetNode().SetPosition(ToVec3(RandomPoint(12)));
    const Vec2 origin = RandomPoint(12);
    const Vec2 direction = Math::DirectionAt(Rng::Float(0, 360));
    const std::optional<SolidHit> hit = SolidWorld::Raycast(origin, direction, Length);
    // Catches a hit that is missed or reported too far along; the check of ClosestPoint below
    // catches one reported too early. A ray that starts inside has distance 0 and walks no steps.
    for (float walked = 0; walked < (hit ? hit->Distance : Length) - 0.001f; walked += 0.05f) {
      ASSERT_FALSE(isInside(origin + direction * walked)) << "ray " << ray;
    }
    if (!hit) continue;
    ++hits;
    EXPECT_LT(Math::Distance(hit->Shape->ClosestPoint(hit->Point), hit->Point), 0.001f);
    EXPECT_LE(glm::dot(hit->Normal, direction), 0);
  }
  // Keeps the test from passing with hardly any hit to check.
  EXPECT_GT(hits, 40);
}

TEST_F(Solids, ASpriteBringsItsOutlinesAndTakesThemAway) {
  const Ref<SpriteView> view = Place<SpriteView>({});
  view->GetNode().Add<SpriteSolids>();
  const Shared<SpriteDef> rock = MakeShared<SpriteDef>();
  rock->Colliders = {{{1, -1}, {3, -1}, {2, 1}}};
  view->SetSprite(rock);
  // A radius of 0 asks about a single point.
  EXPECT_TRUE(SolidWorld::OverlapCircle({2, 0}, 0));

  view->FlipX = true;
  // The flip is a plain field, so its outlines are tested after a frame; the changes of sprite are
  // tested at once.
  Step();
  EXPECT_FALSE(SolidWorld::OverlapCircle({2, 0}, 0));
  EXPECT_TRUE(SolidWorld::OverlapCircle({-2, 0}, 0));
  view->SetSprite(Shared<const SpriteDef>());
  EXPECT_FALSE(view->GetNode().Get<Solid>());
}

TEST_F(Solids, PointsArePushedOntoTheRealSurface) {
  const auto surface = [](Ref<Solid> solid, Vec2 to) {
    Vec3 point;
    EXPECT_TRUE(ColliderUtil::ClosestPointOnSurface(solid, to, point));
    return point;
  };
  const Ref<BoxSolid> box = Place<BoxSolid>({});
  box->SetSize({2, 2});
  // A box's surface point lies 0.05 outside its face, hence 1.05 for a half size of 1. The exact
  // centre is returned as it is.
  EXPECT_AT(surface(box, {0.9f, 0}), 1.05f, 0);
  EXPECT_AT(surface(box, {0.2f, -7}), 0.2f, -1.05f);
  EXPECT_AT(surface(box, {0, 0}), 0, 0);
  // The circle's radius follows the larger scale: 0.5 times 4 is 2.
  EXPECT_AT(surface(Place<CircleSolid>({}, {4, 1}), {5, 0}), 2, 0);

  const Ref<PolygonSolid> enlarged = Place<PolygonSolid>({}, {3, 3}, 90);
  Vec3 none(1);
  // A polygon without points has no surface, and the output is set to zero rather than left alone.
  EXPECT_FALSE(ColliderUtil::ClosestPointOnSurface(enlarged, Vec2(), none));
  EXPECT_EQ(none, Vec3());
  enlarged->SetPoints(Horseshoe);
  // Turned by 90 degrees and enlarged three times, the horseshoe's base faces right at x 6, and
  // the point inside moves out to it.
  EXPECT_AT(surface(enlarged, {5.5f, 1}), 6, 1);
}

}  // namespace
