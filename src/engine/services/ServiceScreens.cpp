/*
 * Fills two screens made from templates: a list that is only read, and a sheet whose buttons all
 * end in Choose, which closes it and hands the choice to the callback given to Show.
 */
#include "engine/services/ServiceScreens.h"

#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(ServiceList);
REGISTER_COMPONENT(StoreSheet);

void ServiceList::Describe(Schema<ServiceList>& schema) {
  schema.Inherit<Component>();
  FIELDS(Content, Row);
  OPERATIONS(Close);
}

void ServiceList::Show(std::string_view templatePath, const std::vector<Line>& lines) {
  // Removed at once, before the new list is made.
  if (const Ref<ServiceList> open = Scene::Find<ServiceList>()) open->GetNode().DestroyNow();
  const Ref<ServiceList> list = Templates::Instantiate(templatePath)->Get<ServiceList>();
  for (const Line& line : lines) {
    const Ref<SceneNode> row = list->Row->Instantiate(list->Content);
    row->FindChild("Name")->Get<GuiLabel>()->Text = line.Name;
    row->FindChild("Value")->Get<GuiLabel>()->Text = line.Value;
    row->FindChild("Lit")->SetActive(line.IsLit);
  }
}

void ServiceList::Close() { GetNode().Destroy(); }

void StoreSheet::Describe(Schema<StoreSheet>& schema) {
  schema.Inherit<Component>();
  FIELDS(Product, Price);
  OPERATIONS(OnPay, OnDefer, OnCancel);
}

void StoreSheet::Show(const std::string& product, const std::string& price, Callback<Choice> chosen) {
  const Ref<StoreSheet> sheet = Templates::Instantiate("Services/StoreSheet")->Get<StoreSheet>();
  sheet->GetNode().KeepAcrossScenes();
  sheet->Product->Text = product;
  sheet->Price->Text = price;
  sheet->Chosen = std::move(chosen);
}

void StoreSheet::Choose(Choice choice) {
  // Destroy comes first but Chosen is still read after it, so this relies on the component
  // outliving the call; DestroyNow would not do here.
  GetNode().Destroy();
  Chosen.Take()(choice);
}
