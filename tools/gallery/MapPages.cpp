/*
 * Makes one gallery page for each map in the content, showing it whole by day and by night. The
 * lister runs when the pages are first asked for, and the map itself is loaded only when its page
 * is run.
 */
#include "data/maps/WeatherInfo.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "support/Skirmish.h"
#include "world/BgManager.h"
#include "world/MapData.h"
#include "world/WeatherEffects.h"

namespace {

// Whether the zone's climate ever brings rain.
bool MayRain(const std::string& weatherID) {
  // An unknown weather id gives no row and counts as a dry climate.
  const Shared<const WeatherInfo> row = WEATHER_INFO::Get(weatherID);
  return row &&
         std::ranges::any_of(std::array{row->Weather1, row->Weather2, row->Weather3, row->Weather4, row->Weather5},
                             [](eWeather w) { return w == eWeather::Rain; });
}

// The whole map from above, by day and then by night (in the rain where it rains), with the squad in the middle.
void ShowMap(Gallery& gallery, const std::string& id) {
  Skirmish field;
  field.Begin();
  const Shared<const MapData> map = MapData::Load(id);
  if (!map) throw std::runtime_error("there is no map " + id);
  const Ref<BgManager> bg = BgManager::Inst();
  bg->LoadMap(map);
  const Rect2 view = bg->BgCameraRect;
  field.View->GetNode().SetPosition({view.Center(), -10});
  // Takes the larger half-height so that both sides fit: a view of 40 by 10 at an aspect of 2
  // needs max(5, 10) = 10.
  field.View->OrthographicSize = std::max(view.height / 2, view.width / 2 / field.View->Aspect());
  gallery.Step(2);
  gallery.Shoot("Day");
  USER::Data()->GameTime->OnNight();
  BgManager::UpdateDayNight();
  if (MayRain(BgManager::WeatherID())) WeatherEffects::Inst()->Set(eWeather::Rain, !map->Inside, true);
  gallery.Step(2);
  gallery.Shoot("Night");
}

const bool mapPages = GalleryPage::AddLater([] {
  for (const std::string& path : Resources::List("MapData", "txt")) {
    // Keeps what follows the first slash, so "MapData/Zone" becomes "Zone". Ids with a '#' get no
    // page.
    const std::string id = path.substr(path.find('/') + 1);
    if (id.find('#') == std::string::npos) {
      GalleryPage::Add("Map_" + id, [id](Gallery& gallery) { ShowMap(gallery, id); });
    }
  }
});

}  // namespace
