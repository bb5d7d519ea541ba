#include <gmock/gmock.h>

#include "data/maps/ZoneInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/Extension.Collections.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserSpawn.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserWorldMission.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "support/TableRows.h"
#include "ui/UIItemMinimapIcon.h"
#include "ui/UIItemPinArrow.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "windows/map/UIItemWorldMapTile.h"
#include "windows/map/UIWindowMap.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/map/UIWindowWorldMissionA.h"
#include "world/BgManager.h"
#include "world/FogManager.h"
#include "world/MapData.h"

namespace {

// A world map of four zones: the base camp, one with a working landing pad, one explored by a quarter, one unknown.
class WorldMapTiles : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    UseRows(R"(
MapInfo:
  - {MapID: T, MapSizeX: 4, MapSizeY: 2}
MapZonePosInfo:
  - {MapID: T, MapPosX: 1, MapPosY: 1, ZoneID: Camp}
  - {MapID: T, MapPosX: 2, MapPosY: 1, ZoneID: Pad}
  - {MapID: T, MapPosX: 3, MapPosY: 1, ZoneID: Bare}
  - {MapID: T, MapPosX: 4, MapPosY: 2, ZoneID: Dark}
ZoneInfo:
  - defaults: {MaxProgress: 0.5}
  - {ZoneID: Camp, ZoneLv: 1, IsBaseCamp: true, ZoneDateID: MapCamp}
  - {ZoneID: Pad, ZoneLv: 4, ZoneDateID: MapPad, HeliPortNPCID: "3005", InfoIcon: Zone_Hollows}
  - {ZoneID: Bare, ZoneLv: 6, ZoneDateID: MapBare, MaxProgress: 0, InfoIcon: Zone_Brambles}
  - {ZoneID: Dark, ZoneLv: 9, ZoneDateID: MapDark}
MissionInfo:
  - {MissionID: InTheDark, MissionName: TXT_MISSION_M0002, MissionType: NPCInteraction, MissionValue: "4001",
     MIssionCount: 1, MissionZoneID: Dark}
)");
    Begin();
    USER::Data()->World->ActivatedZone = {"MapCamp", "MapPad", "MapBare"};
    USER::GetNPC("3005", true)->Grade = 1;
    Explore("MapPad", {true, false, false, false});
    Explore("MapBare", {false, false, false, false});
  }

  static void Explore(const std::string& mapID, const std::vector<bool>& cells) {
    const auto fog = USER::GetFogData(mapID);
    fog->SetSize(2, 2);
    fog->Data = FogManager::Encode(cells);
  }

  static Ref<UIWindowWorldMap> Open(bool teleport, eWorldMapMoreInfoType readOut) {
    USER::Option()->WorldMapMoreInfoType = readOut;
    const auto window = UIWindowManager::Find<UIWindowWorldMap>();
    window->Show("T", teleport, false);
    return window;
  }

  static Ref<UIItemWorldMapTile> Tile(const std::string& zoneID) {
    for (const auto& tile : UIWindowManager::Find<UIWindowWorldMap>()->Tiles) {
      if (tile->Data && tile->Data->ZoneID == zoneID) return tile;
    }
    return nullptr;
  }

  static bool Shown(Ref<Component> part) { return part->GetNode().IsActiveInTree(); }

  void TapTile(const std::string& zoneID) {
    const auto point = GuiProbe::TouchPointOf(Tile(zoneID)->Btn);
    ASSERT_TRUE(point) << zoneID;
    Tap(*point);
  }
};

TEST_F(WorldMapTiles, TilesShowWhatIsDiscoveredAndHowFarItIsExplored) {
  Open(false, eWorldMapMoreInfoType::PROGRESS);
  Step();
  ASSERT_EQ(UIWindowManager::Find<UIWindowWorldMap>()->Tiles.size(), 4u);

  // A quarter of the cells, of the half that counts, reads 50%; the camp has no read-out; a zone that asks for no
  // exploring is done, even with nothing seen, rather than a division of nothing by nothing.
  EXPECT_EQ(Tile("Pad")->Progress->Text, "(50%)");
  EXPECT_TRUE(Shown(Tile("Pad")->Progress));
  EXPECT_FALSE(Shown(Tile("Camp")->Progress) || Shown(Tile("Camp")->Done));
  EXPECT_TRUE(Shown(Tile("Bare")->Done));
  EXPECT_EQ(Tile("Pad")->ZoneLv->Text, STRING::GetFormat("TXT_LV", 4));
  EXPECT_TRUE(Shown(Tile("Camp")->Basecamp) && !Shown(Tile("Camp")->ZoneLv));
  EXPECT_TRUE(Shown(Tile("Pad")->HeliLanding) && !Shown(Tile("Bare")->HeliLanding));
  // The read-out keeps clear of the tile's marks and its level, which a zone with a landing pad and a mission has all
  // at once, and fits its room.
  const auto bounds = [](const SceneNode& node) { return node.Get<GuiRect>()->ScreenBounds(); };
  const auto pad = Tile("Pad");
  for (const SceneNode* mark : {&pad->HeliLanding->GetNode(), &pad->Mission->GetNode(), &pad->ZoneLv->GetNode()}) {
    EXPECT_FALSE(bounds(pad->Progress->GetNode()).Overlaps(bounds(*mark))) << mark->Name << " lies under the read-out";
  }
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());
  // The read-out and the done mark stand over the zone's picture, which shows faintly under them so that they are read
  // clear of it; with nothing to read out it shows whole.
  for (const std::string zone : {"Pad", "Bare"}) {
    ASSERT_TRUE(Shown(Tile(zone)->InfoIcon_A)) << zone;
    EXPECT_LE(Tile(zone)->InfoIcon_A->Color.a, 0.35f) << zone << "'s picture cuts up the read-out over it";
  }
  Open(false, eWorldMapMoreInfoType::NOTHING);
  EXPECT_EQ(Tile("Pad")->InfoIcon_A->Color, Rgba::White);
  Open(false, eWorldMapMoreInfoType::PROGRESS);

  // The unknown zone is a dark, blank tile, which only its missions make pressable.
  const auto dark = Tile("Dark");
  EXPECT_EQ(dark->BG->Color, Rgba::FromHex(0x191A21));
  EXPECT_FALSE(Shown(dark->ZoneLv) || Shown(dark->Progress) || dark->Btn->Interactable);
  EXPECT_EQ(Tile("Pad")->BG->Color, Rgba::FromHex(0x2F3238));

  // Half the cells fill the zone: the done mark replaces the number, at the next opening.
  Explore("MapPad", {true, true, false, false});
  UIWindowManager::Close<UIWindowWorldMap>();
  Open(false, eWorldMapMoreInfoType::PROGRESS);
  EXPECT_TRUE(Shown(Tile("Pad")->Done) && !Shown(Tile("Pad")->Progress));

  // The read-out button steps through the three and back.
  const std::string first = UIWindowManager::Find<UIWindowWorldMap>()->MoreInfoValue->Text;
  EXPECT_EQ(first, STRING::Get("TXT_UI_PROGRESS"));
  for (int press = 0; press < 3; ++press) TapControl("MoreInfo");
  EXPECT_EQ(UIWindowManager::Find<UIWindowWorldMap>()->MoreInfoValue->Text, first);
}

TEST_F(WorldMapTiles, InTeleportModeOnlyWorkingLandingsFlyAndUnknownZonesListTheirMissions) {
  MissionManager::Inst()->AcceptMission("InTheDark");
  Open(true, eWorldMapMoreInfoType::NOTHING);
  Step();
  EXPECT_TRUE(Tile("Pad")->Teleport);
  // A landing to choose stands out as a tile from the map's ground, as the tiles that cannot be chosen do.
  const auto apart = [](Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  const Rgba ground = UIWindowManager::Find<UIWindowWorldMap>()->Scroll->GetNode().Get<GuiImage>()->Color;
  EXPECT_GT(apart(Tile("Pad")->BG->Color, ground), 0.15f) << "the landing's tile is lost in the map's ground";
  EXPECT_GT(apart(Tile("Pad")->BG->Color, Tile("Bare")->BG->Color), 0.15f) << "the landing looks like one without";
  EXPECT_TRUE(Tile("Bare")->TeleportNo);
  EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_E_TELEPORT_02")));

  TapTile("Bare");
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::Get("TXT_E_TELEPORT_01")); }, 2));

  const auto dark = Tile("Dark");
  EXPECT_FALSE(dark->Teleport || dark->TeleportNo);
  EXPECT_TRUE(Shown(dark->Mission) && dark->Btn->Interactable);
  TapTile("Dark");
  const std::string listed = STRING::GetFormat("TXT_WORLDMAP_MISSION", STRING::Get("TXT_MISSION_M0002"));
  EXPECT_TRUE(StepUntil([&] { return GuiProbe::Shows(listed); }, 2));
}

// Before any landing works there is nothing to choose, and the map says what must come first; the plain map does not.
TEST_F(WorldMapTiles, BeforeAnyLandingWorksChoosingOneSaysWhatMustComeFirst) {
  USER::GetNPC("3005", true)->Grade = 0;
  Open(false, eWorldMapMoreInfoType::NOTHING);
  Step();
  EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_E_TELEPORT_02")));
  UIWindowManager::Close<UIWindowWorldMap>();

  Open(true, eWorldMapMoreInfoType::NOTHING);
  Step();
  EXPECT_TRUE(Tile("Pad")->TeleportNo);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_E_TELEPORT_02")));
}

// The Basin's world map, with the zones round the Hollows known.
class WorldMapPin : public Arena {
 protected:
  static Ref<UIWindowWorldMap> Open() {
    USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Zone_X12Y15", "Zone_X12Y16", "Zone_X13Y15",
                                          "Zone_X12Y14", "Zone_X13Y14", "Sunken_Depot"};
    const auto window = UIWindowManager::Find<UIWindowWorldMap>();
    window->Show("1", false, false);
    return window;
  }

  static bool Shown(Ref<Component> part) { return part->GetNode().IsActiveInTree(); }

  static Rect2 Bounds(Ref<Component> part) { return part->GetNode().Get<GuiRect>()->ScreenBounds(); }

  // Where a label's line is drawn: centred in its rectangle, as wide as the line at the size it is shown, one em high,
  // with its outline round it.
  static Rect2 TextBounds(Ref<GuiLabel> label) {
    const Ref<GuiRect> rect = label->GetNode().Get<GuiRect>();
    const float scale = rect->ScreenBounds().width / rect->Size().x;
    const float shrink = label->ShownSize() / label->FontSize;
    const float outline = label->Outline * shrink * scale;
    const Vec2 size{label->PreferredWidth() * shrink * scale, label->ShownSize() * scale};
    return Rect2::Around(rect->ScreenBounds().Center(), size).Grown(outline);
  }
};

// The squad's zone is framed, and its pin stands on the tile's edge: it covers neither the tile's picture, level nor
// marks, which the Hollows has all at once (a landing pad and a mission), nor the Sunken Depot's longer level, nor any
// tile round them, in any language.
TEST_F(WorldMapPin, TheSquadsPinCoversNothingOfItsTileNorOfTheTilesRoundIt) {
  Begin();
  USER::GetNPC("3007", true)->Grade = 1;
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0020"));
  for (const char* mapID : {"Zone_X12Y15", "Sunken_Depot"}) {
    BgManager::Inst()->LoadMap(MapData::Load(mapID));
    for (const eLanguage language : EnumValues<eLanguage>()) {
      SCOPED_TRACE(std::string(mapID) + " " + EnumName(language));
      USER::Option()->Language = language;
      const auto window = Open();
      Step();
      const auto here = std::ranges::find_if(window->Tiles, [](const auto& tile) { return Shown(tile->Pin); });
      ASSERT_NE(here, window->Tiles.end());
      const auto& tile = *here;
      EXPECT_EQ(tile->Data->ZoneDateID, mapID);
      ASSERT_TRUE(Shown(tile->HeliLanding) && Shown(tile->ZoneLv));
      // The pin is drawn with the mission's mark in the squad's colour, wherever it stands in the mark of the zone.
      std::vector<Ref<SceneNode>> parts = tile->Pin->GetNode().Children();
      parts.push_back(tile->Pin->NodeRef());
      const auto drawn = std::ranges::find_if(parts, [&](const Ref<SceneNode>& part) {
        const auto image = part->Get<GuiImage>();
        return image && image->Sprite == tile->Mission->Sprite;
      });
      ASSERT_NE(drawn, parts.end());
      const Rect2 pin = (*drawn)->Get<GuiRect>()->ScreenBounds();

      std::vector<std::pair<std::string, Rect2>> covered = {
          {"its level", TextBounds(tile->ZoneLv)},
          {"its landing pad's mark", Bounds(tile->HeliLanding)},
      };
      // A zone with a mission shows the mission's mark in place of its picture.
      if (Shown(tile->InfoIcon_A)) covered.emplace_back("its picture", Bounds(tile->InfoIcon_A));
      if (Shown(tile->Mission)) covered.emplace_back("its mission's mark", Bounds(tile->Mission));
      for (const auto& [what, bounds] : covered) EXPECT_FALSE(pin.Overlaps(bounds)) << "the pin covers " << what;
      for (const auto& other : window->Tiles) {
        if (other != tile) EXPECT_FALSE(Bounds(other->MyRect).Overlaps(pin)) << other->Data->ZoneID;
      }
      UIWindowManager::Close<UIWindowWorldMap>();
    }
  }
}

// On opening, the whole grid of the Basin is in view, the squad's framed zone and its pin with it, wherever the squad
// is: at the camp in its middle, or at the Last Strip on its bottom edge, far from the Pumpworks on its top.
TEST_F(WorldMapPin, TheWholeGridIsInViewOnOpeningWhereverTheSquadIs) {
  Begin();
  const auto inside = [](const Rect2& outer, const Rect2& inner) {
    return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y && inner.Top() <= outer.Top();
  };
  for (const char* mapID : {"Zone_X11Y15", "Zone_X14Y13", "Pumpworks"}) {
    SCOPED_TRACE(mapID);
    BgManager::Inst()->LoadMap(MapData::Load(mapID));
    USER::Data()->World->ActivatedZone = {"Zone_X11Y15", mapID};
    const auto window = UIWindowManager::Find<UIWindowWorldMap>();
    window->Show("1", false, false);
    Step();
    const Rect2 view = window->Scroll->Viewport()->ScreenBounds();
    ASSERT_TRUE(std::ranges::any_of(window->Tiles, [](const auto& tile) { return Shown(tile->Pin); }));
    for (const auto& tile : window->Tiles) {
      EXPECT_TRUE(inside(view, Bounds(tile->MyRect))) << tile->Data->ZoneID << " is cut off";
      if (Shown(tile->Pin)) EXPECT_TRUE(inside(view, Bounds(tile->Pin))) << "the squad's frame is cut off";
    }
    UIWindowManager::Close<UIWindowWorldMap>();
  }
}

// Inside a building, whose own map is no tile of the world, the pin stands on the zone whose building it is, the one
// the squad came in from: from the farmhouse's upper floor that is the zone beyond the way out down its stairs.
TEST_F(WorldMapPin, InsideABuildingThePinStandsOnTheZoneItWasEnteredFrom) {
  Begin();
  const struct {
    const char* Inside;
    const char* Zone;
  } cases[] = {{"Barn_1F", "Zone_X11Y14"}, {"Tollhouse", "Zone_X12Y14"}, {"Farmhouse_2F", "Zone_X12Y15"}};
  USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Zone_X11Y14", "Zone_X12Y14", "Zone_X12Y15"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Inside);
    BgManager::Inst()->LoadMap(MapData::Load(c.Inside));
    ASSERT_TRUE(BgManager::IsInside());
    const auto window = UIWindowManager::Find<UIWindowWorldMap>();
    window->Show("1", false, false);
    Step();
    std::vector<std::string> pinned;
    for (const auto& tile : window->Tiles) {
      if (Shown(tile->Pin)) pinned.push_back(tile->Data->ZoneDateID);
    }
    EXPECT_THAT(pinned, testing::ElementsAre(c.Zone));
    UIWindowManager::Close<UIWindowWorldMap>();
  }
}

// A stranger tells the Basin's zones apart by their pictures, known or not: each zone but the camp, which has its own
// mark, has a picture of its own, which a known zone shows while no mission is there.
TEST_F(WorldMapPin, EveryZoneOfTheBasinShowsAPictureOfItsOwn) {
  Begin();
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0020"));
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M1004"));
  USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Zone_X12Y15", "Zone_X14Y13"};
  const auto window = UIWindowManager::Find<UIWindowWorldMap>();
  window->Show("1", false, false);
  Step();
  ASSERT_FALSE(window->Tiles.empty());
  std::set<const SpriteDef*> pictures;
  for (const auto& tile : window->Tiles) {
    SCOPED_TRACE(tile->Data->ZoneID);
    if (tile->Data->IsBaseCamp) {
      EXPECT_TRUE(tile->Basecamp->GetNode().IsActiveInTree());
      continue;
    }
    const bool known = Extension::Contains(USER::Data()->World->ActivatedZone, tile->Data->ZoneDateID);
    const auto shown = known ? tile->InfoIcon_A : tile->InfoIcon_D;
    if (known && tile->HasMission()) {
      // While a mission is there, its blinking mark stands in for the picture.
      EXPECT_FALSE(shown->GetNode().IsActiveInTree());
      EXPECT_TRUE(tile->Mission->GetNode().IsActiveInTree());
    } else {
      EXPECT_TRUE(shown->GetNode().IsActiveInTree());
    }
    if (tile->Data->ZoneID == "Hollows" || tile->Data->ZoneID == "LastStrip") {
      EXPECT_TRUE(known && tile->HasMission() && tile->Mission->GetNode().IsActiveInTree());
    }
    ASSERT_TRUE(shown->Sprite);
    EXPECT_TRUE(pictures.insert(shown->Sprite.Get()).second) << "another zone has the same picture";
  }
}

// The camp in a zone of its own, with the field's overlay open, on a long phone's screen.
class ZoneMap : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin({"10001", "10002"});
    Screen::SetSize(2340, 1080);
    BgManager::Inst()->LoadMap(MapData::Load("Zone_X11Y15"));
    Leader()->SetPos({0, 0, 0});
    UIWindowManager::Show<UIWindowWorldMain>();
    Step();
  }

  // Where a press on the open map lands on that world point.
  static Vec2 ScreenPointOf(Vec2 world) {
    const Rect2 picture = UIWindowManager::Find<UIWindowMap>()->Body->ScreenBounds();
    const Rect2 cam = BgManager::RECT_CAM();
    return picture.Center() + (world - cam.Center()) / cam.Size() * picture.Size();
  }

  static std::vector<Shared<UserPin>> Pins() { return USER::Data()->World->GetPins(BgManager::CurMapID(), true); }
};

TEST_F(ZoneMap, APressOnTheMapSetsANumberedPinThatTheOverlayPointsAtAndAPressOnThePinTakesItAway) {
  TapControl("ZoneMap");
  const auto map = UIWindowManager::Find<UIWindowMap>();
  ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
  Step(2);

  const Vec2 target{20, 9};
  Tap(ScreenPointOf(target));
  ASSERT_EQ(Pins().size(), 1u);
  EXPECT_NEAR(Pins().front()->GetPos().x, target.x, 0.5f);
  EXPECT_NEAR(Pins().front()->GetPos().y, target.y, 0.5f);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_UI_MSG_MAPTARGET_ADD")));

  // On the map, the pin is numbered where it was pressed; the minimap has it too.
  ASSERT_EQ(map->IconNode->Pins.size(), 1u);
  const auto icon = map->IconNode->Pins.front();
  EXPECT_EQ(icon->Num->Text, "1");
  const Vec2 drawn = icon->MyRect->ScreenBounds().Center();
  EXPECT_NEAR(drawn.x, ScreenPointOf(target).x, 30);
  const auto overlay = UIWindowWorldMain::Inst();
  EXPECT_EQ(overlay->Minimap->Pins.size(), 1u);

  // Back in the field, the arrow's metres shrink as the leader walks to the pin.
  TapControl("UIWindowMap/Close");
  ASSERT_EQ(overlay->PinArrowList.size(), 1u);
  const auto arrow = overlay->PinArrowList.front();
  const auto metres = [&] { return std::stoi(arrow->Distance->Text); };
  Step();
  EXPECT_TRUE(GuiProbe::Shows(arrow->Distance->Text));
  const int far = metres();
  EXPECT_EQ(far, 22);
  const Vec3 pointing = arrow->Arrow->GetNode().Rotation() * Vec3(0, 1, 0);
  EXPECT_NEAR(pointing.x, 20 / 21.93f, 0.01f);
  EXPECT_NEAR(pointing.y, 9 / 21.93f, 0.01f);
  ASSERT_TRUE(WalkTo({14, 6}));
  EXPECT_LT(metres(), far);
  EXPECT_EQ(arrow->Distance->Text, Format("{0:F0}m", Math::Distance(target, Vec2(Leader()->GetNode().Position()))));

  // A press on the pin in the map deletes it, and the arrow and the minimap follow at once.
  TapControl("ZoneMap");
  ASSERT_TRUE(StepUntil([&] { return !map->IconNode->Pins.empty() && map->IconNode->Pins.front()->IsShow; }, 3));
  Step(2);
  const auto pin = map->IconNode->Pins.front();
  const auto point = GuiProbe::TouchPointOf(pin->GetNode().Get<GuiButton>());
  ASSERT_TRUE(point);
  Tap(*point);
  EXPECT_TRUE(Pins().empty());
  EXPECT_TRUE(map->IconNode->Pins.empty());
  EXPECT_TRUE(overlay->PinArrowList.empty());
  EXPECT_TRUE(overlay->Minimap->Pins.empty());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_UI_MSG_MAPTARGET_DELETE")));
}

// The pages that the zone's ground and objects are drawn from.
std::set<const Texture*> BackgroundPages() {
  std::set<const Texture*> pages;
  Renderer::Drawables().ForEach([&](Drawable& drawable) {
    const auto* sprite = dynamic_cast<SpriteView*>(&drawable);
    if (sprite && sprite->Sprite() && Layers::Holds(Layers::MaskOf("Background"), drawable.GetNode().Layer())) {
      pages.insert(sprite->Sprite()->Texture.Get());
    }
  });
  return pages;
}

// A game that is only stepped draws nothing, the map's picture neither: drawing it would start the renderer and leave
// every page of the zone on the card. The map still takes its picture's shape. A drawn frame draws the picture.
TEST_F(ZoneMap, TheMapsPictureIsDrawnOnlyInADrawnFrame) {
  TapControl("ZoneMap");
  const auto map = UIWindowManager::Find<UIWindowMap>();
  ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
  const std::set<const Texture*> pages = BackgroundPages();
  ASSERT_FALSE(pages.empty());
  for (const Texture* page : pages) EXPECT_TRUE(page->IsOnlyAFile()) << page->Name << " was decoded";
  const Vec2 shape = map->Tex->Texture->Size(), cam = BgManager::RECT_CAM().Size();
  EXPECT_NEAR(shape.x / shape.y, cam.x / cam.y, 0.01f);

  TapControl("UIWindowMap/Close");
  UIWindowManager::Show<UIWindowMap>();
  GetEngine().Step(FrameTime, true);
  ASSERT_TRUE(map->Body->GetNode().IsActiveInTree());
  EXPECT_EQ(map->Tex->Texture->PixelAt(map->Tex->Texture->Width() / 2, map->Tex->Texture->Height() / 2).a, 255);
  EXPECT_TRUE(std::ranges::any_of(pages, [](const Texture* page) { return !page->IsOnlyAFile(); }));
}

// The camp's map tells a stranger where its facilities are: each that the squad has seen has its mark where it stands,
// and the picture is dark where the squad has not been, as the marks there are hidden.
TEST_F(ZoneMap, TheCampsMapMarksItsFacilitiesAndDarkensWhatIsNotYetSeen) {
  const Ref<FogManager> fog = FogManager::Inst();
  fog->Load(BgManager::RECT(), BgManager::CurMapID());
  Step(8);
  UIWindowManager::Show<UIWindowMap>();
  GetEngine().Step(FrameTime, true);
  const auto map = UIWindowManager::Find<UIWindowMap>();
  ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
  Step(2);

  const auto mark = [&](std::string_view npcID) -> Ref<UIItemMinimapIcon> {
    for (const auto& icon : map->IconNode->Icons) {
      const auto npc = icon->Obj().As<NPC>();
      if (npc && npc->Data && npc->Data->NPCID == npcID) return icon;
    }
    return nullptr;
  };
  // The fire is where the squad stands; the storage and the workshop lie beyond what it has seen. The landing pad,
  // from which the squad flies out, is marked like the rest.
  const auto fire = mark("2002"), storage = mark("2003"), workshop = mark("2004"), pad = mark("3007");
  ASSERT_TRUE(fire && storage && workshop && pad);
  EXPECT_TRUE(fire->IsShow && fire->GetNode().IsActiveInTree());
  EXPECT_FALSE(storage->IsShow);

  // The picture: the fire's ground is open, the far corner lies under the fog's colour.
  const auto& picture = *map->Tex->Texture;
  const Rect2 cam = BgManager::RECT_CAM();
  const auto pixel = [&](Vec2 world) {
    const Vec2 at = (world - cam.Min()) / cam.Size() * picture.Size();
    return picture.PixelAt(Math::ToInt(at.x), Math::ToInt(at.y));
  };
  ASSERT_TRUE(fog->IsFog({32, 16, 0}) && fog->IsFog({32, -16, 0}) && !fog->IsFog({0, 0, 0}));
  // The fog's dark slate, or what it makes of the ground beneath, against the yard's light earth.
  const auto dark = [](Color32 c) { return std::max({c.r, c.g, c.b}) < 64; };
  EXPECT_TRUE(dark(pixel({32, 16})) && dark(pixel({32, -16})));
  EXPECT_FALSE(dark(pixel({0, 0})));
}

// The map's title names the zone it shows, as the world map's tiles do not: a stranger who came through a few gates
// learns there which zone the squad is in. Each zone's name fits the title at its own size.
TEST_F(ZoneMap, TheMapIsTitledWithItsZonesName) {
  const auto map = UIWindowManager::Find<UIWindowMap>();
  for (const auto& [mapID, zoneID] : {std::pair{"Zone_X11Y15", "Lantern"}, std::pair{"Zone_X13Y15", "CinderQuarry"},
                                      std::pair{"Zone_X13Y13", "KestrelPass"}}) {
    SCOPED_TRACE(mapID);
    BgManager::Inst()->LoadMap(MapData::Load(mapID));
    Step();
    TapControl("ZoneMap");
    ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
    const Ref<GuiLabel> title = map->GetNode().FindChild("Title")->Get<GuiLabel>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text, STRING::Get(ZONE_INFO::Get(zoneID)->ZoneName));
    EXPECT_FLOAT_EQ(title->ShownSize(), title->FontSize);
    TapControl("UIWindowMap/Close");
    ASSERT_TRUE(StepUntil([&] { return !map->IsShow(); }, 3));
  }
}

// The help on pins lies clear of the picture on every shape of screen: over its lower edge it hid the mark of the
// way out there.
TEST_F(ZoneMap, TheHelpOnPinsLiesClearOfThePicture) {
  const auto map = UIWindowManager::Find<UIWindowMap>();
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    TapControl("ZoneMap");
    ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
    Step(2);
    ASSERT_TRUE(map->PinDescRect->GetNode().IsActiveInTree());
    EXPECT_FALSE(map->PinDescRect->ScreenBounds().Overlaps(map->Body->ScreenBounds()));
    TapControl("UIWindowMap/Close");
    ASSERT_TRUE(StepUntil([&] { return !map->IsShow(); }, 3));
  }
}

// Three pins at most; the fourth press is refused without a word.
TEST_F(ZoneMap, AFourthPinIsRefused) {
  TapControl("ZoneMap");
  const auto map = UIWindowManager::Find<UIWindowMap>();
  ASSERT_TRUE(StepUntil([&] { return map->Body->GetNode().IsActiveInTree(); }, 3));
  Step(2);
  for (const Vec2& at : {Vec2(-20, 5), Vec2(-10, -5), Vec2(5, 5), Vec2(15, -5)}) Tap(ScreenPointOf(at));
  const auto pins = Pins();
  ASSERT_EQ(pins.size(), 3u);
  EXPECT_EQ(pins.back()->Index, 2);
  EXPECT_EQ(map->IconNode->Pins.size(), 3u);
}

}  // namespace

namespace {

// One operation whose single mission counts to 100, with a reward at half and one at the end, and a second operation
// that opens once the first is complete.
class Operations : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    UseRows(R"(
MissionInfo:
  - {MissionID: Sweep, MissionName: TXT_MISSION_WM1_1, MissionType: TypeKill, MissionValue: Wilder,
     MIssionCount: 100, IsWMissionA: true, WMissionAID: First, MissionZoneID: Pumpworks}
WorldMissionAInfo:
  - {WMissionAID: First, Name: TXT_WM1, DECS: TXT_WM1_DESC, Lv: 10, ZoneID: Pumpworks, Mission1ID: Sweep,
     Mission1Rate: 1, Reward1Rate: 0.5, Reward1ItemID: "50001", Reward1ItemCount: 3,
     Reward2Rate: 1, Reward2ItemID: "40001", Reward2ItemCount: 1}
  - {WMissionAID: Second, Name: TXT_WM1, DECS: TXT_WM1_DESC, Lv: 20, ZoneID: Pumpworks, Unlock: 1,
     Mission1ID: Sweep, Mission1Rate: 1}
)");
    Begin();
  }

  static void Count(int kills) {
    USER::Data()->MissionCounter->SetCount(eMissionType::TypeKill, "Wilder", "First", kills);
  }

  static Ref<UIWindowWorldMissionA> Open() {
    UIWindowManager::CloseAllPopupWin();
    return UIWindowManager::Show<UIWindowWorldMissionA>();
  }

  static int Scrap() { return USER::Inventory()->GetTotalCount("50001", 0); }
};

TEST_F(Operations, RewardsOpenAtTheirShareAndAreClaimedOnce) {
  Count(49);
  auto board = Open();
  Step();
  const auto half = board->Rewards[0];
  EXPECT_EQ(half->State, 0);
  EXPECT_EQ(half->Desc->Text, "50%");
  EXPECT_EQ(half->Count->Text, "x3");
  EXPECT_EQ(board->Rewards[1]->Count->Text, "");

  Count(50);
  board = Open();
  Step();
  EXPECT_EQ(half->State, 1);
  EXPECT_EQ(half->Desc->Text, STRING::Get("TXT_UI_WM_05"));
  EXPECT_TRUE(half->Blink->GetNode().IsActiveInTree());

  const int before = Scrap();
  half->OnClick();
  EXPECT_EQ(Scrap(), before + 3);
  EXPECT_EQ(half->State, 2);
  EXPECT_EQ(half->Desc->Text, STRING::Get("TXT_COMPLETE"));
  EXPECT_TRUE(USER::GetWorldMission("First", false)->IsCompleteReward(0));

  // Reopened, it stays received, and a second claim of the same record gives nothing.
  board = Open();
  Step();
  EXPECT_EQ(board->Rewards[0]->State, 2);
  half->State = 1;
  half->OnClick();
  EXPECT_EQ(Scrap(), before + 3);
}

// The operation's pin bobs over its place on the little map, at each choice, and never leaves the map's window.
TEST_F(Operations, ThePinBobsWithinThePlace) {
  const auto board = Open();
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    const Rect2 place = board->MapRect->GetNode().Parent()->Get<GuiRect>()->ScreenBounds();
    const Rect2 pin = board->Pin->GetNode().Get<GuiRect>()->ScreenBounds();
    ASSERT_TRUE(place.Contains(pin.Min()) && place.Contains(pin.Max()))
        << "frame " << frame << ": the pin at " << pin.Min().x << ", " << pin.Min().y;
  }
}

// The board's little map is the world map's tiles: each operation of the real board puts its own zone's tile under the
// pin, with the tiles round it in view, and the camp's tile carries its mark as on the world map.
class OperationsMap : public WorldMapPin {};

TEST_F(OperationsMap, EachOperationsZoneLiesUnderThePinAmongTheWorldMapsTiles) {
  Begin();
  USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Zone_X12Y15", "Zone_X12Y16", "Zone_X13Y15", "Zone_X13Y16"};
  UIWindowManager::CloseAllPopupWin();
  const auto board = UIWindowManager::Show<UIWindowWorldMissionA>();
  Step();
  ASSERT_FALSE(board->LayoutItemList.empty());
  ASSERT_FALSE(board->MapTiles.empty());
  const Rect2 place = board->MapRect->GetNode().Parent()->Get<GuiRect>()->ScreenBounds();
  for (int row = 0; row < static_cast<int>(board->LayoutItemList.size()); ++row) {
    board->SelectItem(row);
    Step(40);  // the pin's bob has run its course
    const std::string zone = board->Data->ZoneID;
    SCOPED_TRACE(zone);
    const Rect2 pin = board->Pin->GetNode().Get<GuiRect>()->ScreenBounds();
    const Vec2 tip{pin.Center().x, pin.y};
    int inView = 0;
    for (const auto& tile : board->MapTiles) {
      const Rect2 drawn = tile->MyRect->ScreenBounds();
      if (drawn.Overlaps(place)) ++inView;
      if (tile->Data && tile->Data->ZoneID == zone) EXPECT_TRUE(drawn.Contains(tip)) << "the pin misses its zone";
    }
    EXPECT_GE(inView, 3) << "the pin stands on a lone tile";
  }
  const auto camp = std::ranges::find_if(board->MapTiles, [](const auto& tile) { return tile->Data->IsBaseCamp; });
  ASSERT_NE(camp, board->MapTiles.end());
  EXPECT_TRUE((*camp)->Basecamp->GetNode().IsActiveInTree());
}

// The operation's pin stands on its zone's tile's edge, as the squad's pin does on the world map, and bobs there: all
// through its bob it covers nothing of the tile, its picture, level and marks, nor any tile round it, whether the
// zone is known or not and whether or not its missions are under way (then their mark stands in place of the picture).
TEST_F(OperationsMap, TheOperationsPinCoversNothingOfItsZonesTileNorOfTheTilesRoundIt) {
  UseRows(R"(
MissionInfo:
  - {MissionID: AtThePumps, MissionName: TXT_MISSION_M0002, MissionType: NPCInteraction, MissionValue: "4001",
     MIssionCount: 1, MissionZoneID: Pumpworks}
  - {MissionID: AtTheDepot, MissionName: TXT_MISSION_M0002, MissionType: NPCInteraction, MissionValue: "4001",
     MIssionCount: 1, MissionZoneID: SunkenDepot}
)");
  Begin();
  USER::GetNPC("3007", true)->Grade = 1;
  for (const bool underWay : {false, true}) {
    if (underWay) {
      USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Pumpworks", "Sunken_Depot"};
      for (const char* id : {"AtThePumps", "AtTheDepot"}) ASSERT_TRUE(MissionManager::Inst()->AcceptMission(id)) << id;
    }
    UIWindowManager::CloseAllPopupWin();
    const auto board = UIWindowManager::Show<UIWindowWorldMissionA>();
    Step();
    for (int row = 0; row < static_cast<int>(board->LayoutItemList.size()); ++row) {
      board->SelectItem(row);
      const std::string zone = board->Data->ZoneID;
      SCOPED_TRACE(zone + (underWay ? ", under way" : ""));
      const auto tile = std::ranges::find_if(board->MapTiles, [&](const auto& t) { return t->Data->ZoneID == zone; });
      ASSERT_NE(tile, board->MapTiles.end());
      std::vector<std::pair<std::string, Rect2>> covered = {{"its level", TextBounds((*tile)->ZoneLv)}};
      for (const auto& [what, part] : std::initializer_list<std::pair<const char*, Ref<Component>>>{
               {"its picture", (*tile)->InfoIcon_A},
               {"its faint picture", (*tile)->InfoIcon_D},
               {"its landing pad's mark", (*tile)->HeliLanding},
               {"its missions' mark", (*tile)->Mission}}) {
        if (Shown(part)) covered.emplace_back(what, Bounds(part));
      }
      EXPECT_EQ(Shown((*tile)->Mission), underWay);
      for (int frame = 0; frame < 40; ++frame) {  // the bob's whole course
        Step();
        const Rect2 pin = Bounds(board->Pin);
        for (const auto& [what, bounds] : covered) {
          EXPECT_FALSE(pin.Overlaps(bounds)) << "the pin covers " << what << " at frame " << frame;
        }
        for (const auto& other : board->MapTiles) {
          if (other != *tile) EXPECT_FALSE(Bounds(other->MyRect).Overlaps(pin)) << other->Data->ZoneID;
        }
        if (HasFailure()) return;
      }
    }
  }
}

// Each operation's description, however many lines it takes in any language, stands clear of the missions under it,
// and they of the rewards, which stay clear of the button that flies the squad there and within the window: the Sunken
// Depot's, three lines in Russian, ran its last line into the missions' heading.
TEST_F(OperationsMap, AnOperationsDescriptionStandsClearOfItsMissionsInEveryLanguage) {
  Begin();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    USER::Option()->Language = language;
    UIWindowManager::CloseAllPopupWin();
    const auto board = UIWindowManager::Show<UIWindowWorldMissionA>();
    Step();
    const Ref<SceneNode> details = board->StartBtn->GetNode().Parent();
    const auto label = [&](std::string_view path) { return details->FindChild(path)->Get<GuiLabel>(); };
    const Ref<GuiLabel> missions = label("Missions/Heading"), rewards = label("Rewards/Heading");
    for (int row = 0; row < static_cast<int>(board->LayoutItemList.size()); ++row) {
      board->SelectItem(row);
      Step();
      SCOPED_TRACE(std::string(EnumName(language)) + " " + board->Data->WMissionAID);
      const Rect2 desc = GuiProbe::InkOf(*board->Desc);
      EXPECT_FALSE(desc.Overlaps(GuiProbe::InkOf(*missions))) << "the description runs into the missions' heading";
      for (const auto& mission : board->Missions) {
        if (!Shown(mission->Name) || mission->Name->Text.empty()) continue;
        EXPECT_FALSE(desc.Overlaps(GuiProbe::InkOf(*mission->Name))) << "the description runs into a mission";
        EXPECT_FALSE(GuiProbe::InkOf(*mission->Name).Overlaps(GuiProbe::InkOf(*rewards))) << "a mission over rewards";
      }
      const Rect2 body = details->Get<GuiRect>()->ScreenBounds();
      for (const auto& reward : board->Rewards) {
        if (!Shown(reward)) continue;
        const Rect2 slot = Bounds(reward);
        EXPECT_FALSE(slot.Overlaps(Bounds(board->StartBtn))) << "a reward lies under the button";
        EXPECT_TRUE(body.Contains(slot.Min()) && body.Contains(slot.Max())) << "a reward stands out of the window";
      }
      if (HasFailure()) return;
    }
  }
}

TEST_F(Operations, AnOperationIsLockedUntilEnoughOthersAreComplete) {
  auto board = Open();
  Step();
  ASSERT_EQ(board->LayoutItemList.size(), 2u);
  const auto second = board->GetLayoutItem(1);
  EXPECT_FALSE(board->GetLayoutItem(0)->IsLock());
  EXPECT_TRUE(second->IsLock());
  EXPECT_TRUE(second->LockImg->GetNode().IsActiveSelf());
  EXPECT_EQ(second->Name->Color, Rgba::FromHex(0x7F7F7F));

  // A locked row is still shown, but cannot be started.
  board->SelectItem(1);
  EXPECT_EQ(board->SelectedIndex, 1);
  EXPECT_FALSE(board->StartBtn->Interactable);

  USER::SaveStoryStep("Sweep", eStoryStepState::End);
  board = Open();
  Step();
  EXPECT_EQ(board->UnlockCount(), 2);
  EXPECT_FALSE(board->GetLayoutItem(1)->IsLock());
  EXPECT_EQ(board->SelectedIndex, 1);
  EXPECT_TRUE(board->StartBtn->Interactable);
}

}  // namespace
