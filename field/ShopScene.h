#pragma once
// The shop side of the main scene: the window templates (registered before
// the window manager wakes) and the single-instance managers of the vehicle
// shop and the energy locks.
namespace field {

void RegisterShopTemplates();
void BuildShopObjects();

}  // namespace field
