/*
 * Makes a manager's node from its template, checking first that the template exists so that the
 * error can name the path.
 */
#include "foundation/Manager.h"

#include "foundation/Util.Scene.h"

Ref<SceneNode> MakeManagerNode(std::string_view name) {
  const std::string path = Format("Prefab/{0}", name);
  if (!Templates::Exists(path)) throw std::runtime_error("missing template: " + path);
  const Ref<SceneNode> node = Util::LoadResource(path);
  node->Name = name;
  Log::Debug("made {0} from its template", name);
  return node;
}
