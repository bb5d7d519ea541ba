/*
 * Makes the results of the physics and the path search visible as coloured lines. `BuildYard` sets
 * up the solids that the ray page and the path page share, while the sweep page scatters its own
 * triggers. `Line` and `Ring` do the drawing, each call on a new node, and `OutlineSolids` reads
 * the shapes back from the scene, so that the picture shows where the engine has them. In each
 * page the shapes must exist before they are queried.
 */
#include "engine/nav/NavGrid.h"
#include "engine/physics/SolidWorld.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/render/LineView.h"
#include "gallery/Gallery.h"

namespace {

const Rgba Slate = Rgba::FromHex(0x232a33), Shade = Rgba::FromHex(0x3a4452), Chalk = Rgba::FromHex(0xd5dbe3);
const Rgba Yellow = Rgba::FromHex(0xfff26b), Red = Rgba::FromHex(0xf0705a), Blue = Rgba::FromHex(0x6bc4ff);

void Line(const std::vector<Vec2>& points, Rgba color, bool loop = false, float width = 0.06f) {
  const Ref<LineView> line = SceneNode::Create("Line")->Add<LineView>();
  for (const Vec2& point : points) line->Points.push_back(ToVec3(point));
  line->Loop = loop;
  line->StartColor = line->EndColor = color;
  line->StartWidth = line->EndWidth = width;
}

void Ring(Vec2 center, float radius, Rgba color) {
  std::vector<Vec2> points;
  // Thirty points, 12 degrees apart. The one at 360 is left out because the loop closes the ring.
  for (float angle = 0; angle < 360; angle += 12) points.push_back(center + Math::DirectionAt(angle) * radius);
  Line(points, color, true);
}

template <class Shape>
Ref<Shape> Place(Vec2 at, Vec2 scale, float angle = 0) {
  const Ref<SceneNode> node = SceneNode::Create("Shape");
  node->SetLayer(Layers::Id("Background"));
  node->SetLocal(ToVec3(at), Math::TurnZ(angle), ToVec3(scale, 1));
  return node->Add<Shape>();
}

void BuildYard() {
  // The corners follow the outline in order, with the gap at the top before the shape is turned.
  // The Paths page starts inside this hollow, at (-7.7, 1.2), so moving the shape means moving
  // that start too.
  const std::vector<Vec2> horseshoe = {{-2, -2},   {2, -2},     {2, 2},     {1.5f, 2},
                                       {1.5f, -1}, {-1.5f, -1}, {-1.5f, 2}, {-2, 2}};
  Place<PolygonSolid>({-8, 1}, {1.6f, 1.6f}, 100)->SetPoints(horseshoe);
  Place<BoxSolid>({1, 4}, {7, 1.2f}, -25);
  Place<BoxSolid>({-1, -5}, {0.3f, 6});
  Place<CircleSolid>({7, -3}, {5, 5});
  // This wall and the next close off the upper right corner, where the Paths page sets its goal at
  // (13, 7).
  Place<BoxSolid>({12.5f, 4.5f}, {7, 0.4f});
  Place<BoxSolid>({9.2f, 6.7f}, {0.4f, 4.6f});
}

void OutlineSolids() {
  for (const Ref<OutlineSolid>& solid : Scene::FindAll<OutlineSolid>()) {
    Line({solid->WorldPoints().begin(), solid->WorldPoints().end()}, Chalk, true);
  }
  for (const Ref<CircleSolid>& circle : Scene::FindAll<CircleSolid>()) {
    // The radius comes from the bounds in the world, so it includes the node's scale.
    Ring(circle->Bounds().Center(), circle->Bounds().width / 2, Chalk);
  }
}

// Keeps the contacts in the order in which they are reported; the sweep page turns that order into
// colours.
struct Toucher : Component {
  void WhenTouched(Ref<TriggerShape> other) override { Touched.push_back(other); }

  std::vector<Ref<TriggerShape>> Touched;
};

}  // namespace

// A fan of rays, with the normal at each hit.
GALLERY_PAGE(CollisionSolids) {
  gallery.AddCamera(9, Slate);
  BuildYard();
  const Vec2 eye(0, 0);
  for (float angle = 0; angle < 360; angle += 5) {
    const std::optional<SolidHit> hit = SolidWorld::Raycast(eye, Math::DirectionAt(angle), 20);
    // A ray that misses is drawn at its full length of 20. Its end is not offset by `eye`, which
    // is right only while `eye` is the origin.
    Line({eye, hit ? hit->Point : Math::DirectionAt(angle) * 20.f}, hit ? Yellow : Shade, false, 0.03f);
    if (hit) Line({hit->Point, hit->Point + hit->Normal * 0.6f}, Red);
  }
  OutlineSolids();
  gallery.Shoot();
}

// A ball crosses the screen in one step; what it touched goes from yellow to red in the order of the contacts.
GALLERY_PAGE(CollisionSweep) {
  gallery.AddCamera(9, Slate);
  for (int i = 0; i < 110; ++i) {
    Place<BoxTrigger>({Rng::Float(-13, 13), Rng::Float(-8, 8)}, {Rng::Float(0.1f, 2), 0.8f}, Rng::Float(0, 180));
  }
  const Vec2 from(-15, -5), to(15, 4);
  const Ref<SphereTrigger> ball = Place<SphereTrigger>(from, {1, 1});
  const Ref<Toucher> toucher = ball->GetNode().Add<Toucher>();
  // The sweep starts before the ball is moved, so that the step tests the whole way and not just
  // the place where the ball ends.
  ball->StartSweep();
  ball->GetNode().SetPosition(ToVec3(to));
  gallery.Step();

  const auto& touched = toucher->Touched;
  for (const Ref<BoxTrigger>& box : Scene::FindAll<BoxTrigger>()) {
    // The rank is the index of the first contact: with ten contacts the fourth box gets 3 / 10 =
    // 0.3. A box that was not touched gets the size of the list, so its share is 1 and it is drawn
    // in `Shade`. With no contacts at all, 0 / 0 is not a number, the test `share < 1` fails, and
    // the boxes are shaded too.
    const auto rank = static_cast<float>(std::find(touched.begin(), touched.end(), box) - touched.begin());
    const float share = rank / static_cast<float>(touched.size());
    const Prism& form = box->WorldForm();
    Line({form.Points.begin(), form.Points.begin() + form.Count}, share < 1 ? Math::Blend(Yellow, Red, share) : Shade,
         true);
  }
  // Points across the direction of travel and is one radius long, so the four corners below
  // outline the band that the ball covers.
  const Vec2 aside = Math::DirectionAt(Math::AngleOf(to - from) + 90) * ball->Radius();
  Line({from + aside, to + aside, to - aside, from - aside}, Blue, true, 0.03f);
  for (const Vec2& end : {from, to}) Ring(end, ball->Radius(), Blue);
  gallery.Shoot();
}

// Blocked cells, and ways from inside the horseshoe: yellow to goals that can be reached, red to those that cannot.
GALLERY_PAGE(Paths) {
  gallery.AddCamera(9, Slate);
  BuildYard();
  const Ref<NavGrid> grid = SceneNode::Create("Grid")->Add<NavGrid>();
  grid->Resize(30, 16, 1);
  // Scans after the yard is built and the grid has its size, since the cells are read from both.
  grid->Scan();
  for (int y = 0; y < grid->Cells().Height(); ++y) {
    for (int x = 0; x < grid->Cells().Width(); ++x) {
      const Vec2 center = grid->AreaOf({x, y}).Center();
      const float side = grid->Cells().IsOpen({x, y}) ? 0.1f : 0.94f;
      // A line as wide as it is long makes a filled square. Blocked cells of one unit get 0.94,
      // which leaves a thin gap between neighbours, and open ones a dot of 0.1.
      Line({center - Vec2(side / 2, 0), center + Vec2(side / 2, 0)}, Shade, false, side);
    }
  }
  OutlineSolids();

  const Vec2 start(-7.7f, 1.2f);
  Ring(start, 0.3f, Blue);
  for (const Vec2& goal : {Vec2(13, -6), Vec2(-0.6f, -6), Vec2(3, 6.5f), Vec2(13, 7), Vec2(6.5f, -2)}) {
    const std::vector<Vec2> path = grid->FindPath(start, goal);
    // The goal counts as reached when the path ends exactly on it. `back` needs a path of at least
    // one point.
    const Rgba color = path.back() == goal ? Yellow : Red;
    Line(path, color);
    Ring(goal, 0.2f, color);
  }
  gallery.Shoot();
}
