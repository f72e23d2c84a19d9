/*
 * Keeps one live copy of a prefab in the scene and swaps it on input. Keys, the repeating timer
 * and the prefab buttons all end in `ShowNumber`, which wraps the index, lets `Show` replace the
 * instance, and then has `Describe` write `infoText` from the new one. The chosen material is kept
 * apart from the instance, so it carries over to each prefab shown later. `Update` handles keys
 * and the background fade, while `OnGUI` draws the lists and acts on their buttons as it draws
 * them.
 */
#include "tools/showcase/prefab_showcase.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/particle_system.h"
#include "engine/host/format.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

constexpr float kBackgroundEasing = 3.0f;  // The share of the gap closed in a second.
constexpr char kEffectMark[] = "fx ";      // Opens the name of every effect.

// The list's layout, in pixels.
constexpr float kLeft = 20.0f;
constexpr float kRowHeight = 18.0f;
constexpr float kRowWidth = 150.0f;
constexpr float kInfoSize = 500.0f;
// With the default `perPage` of 10, the paging buttons take row 11 and the page number row 12, so
// the materials start at row 14, 252 pixels down.
constexpr int kRowsAboveMaterials = 4;

Rect Row(int row, float x = kLeft, float width = kRowWidth) {
  return {x, static_cast<float>(row) * kRowHeight, width, kRowHeight};
}

// Brings an index that has run off either end back into the list: with 5 entries, 5 becomes 0 and
// -1 becomes 4.
int Wrap(int index, std::size_t count) {
  return Mathf::RoundToInt(Mathf::Repeat(static_cast<float>(index), static_cast<float>(count)));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to = "") {
  // An empty `from` matches at every position, so with an empty `to` the loop would never move on.
  // Both name strips are empty by default.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so what a replacement creates is not replaced
  // again: taking "ab" out of "aabb" leaves "ab".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void PrefabShowcase::Describe(TypeInfo<PrefabShowcase>& type) {
  type.Required("prefabs", &PrefabShowcase::prefabs)
      .Field("materials", &PrefabShowcase::materials)
      .Required("backgroundColors", &PrefabShowcase::backgroundColors)
      .Field("perPage", &PrefabShowcase::perPage)
      .Field("showOnStart", &PrefabShowcase::showOnStart)
      .Field("showInfo", &PrefabShowcase::showInfo)
      .Field("prefabNameStrip", &PrefabShowcase::prefabNameStrip)
      .Field("materialNameStrip", &PrefabShowcase::materialNameStrip)
      .Field("advanceInterval", &PrefabShowcase::advanceInterval)
      .Field("uiRoot", &PrefabShowcase::uiRoot)
      .Field("infoStyle", &PrefabShowcase::infoStyle)
      .Hook("NextPrefab", &PrefabShowcase::NextPrefab)
      .Hook("AppendInfoNote", &PrefabShowcase::AppendInfoNote);
}

void PrefabShowcase::Start() {
  perPage = Mathf::Max(perPage, 1);
  // The index of the last page, not the number of pages: at 10 a page, 20 prefabs give 19 / 10 = 1
  // and 21 give 2. `perPage` has to be at least 1 before this division.
  lastPage = (static_cast<int>(prefabs.size()) - 1) / perPage;
  if (showOnStart) ShowNumber(0);
  // The name must match the hook registered in `Describe`.
  if (advanceInterval > 0.0f) InvokeRepeating("NextPrefab", advanceInterval, advanceInterval);
}

void PrefabShowcase::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) {
    uiVisible = !uiVisible;
    if (uiRoot) uiRoot->SetActive(uiVisible);
  }
  if (Input::GetKeyDown(KeyCode::RightArrow)) ShowNumber(prefabIndex + 1);
  // Before anything has been shown the index is -1. Raising it to 0 first makes the left key go to
  // the last prefab, not the last but one.
  if (Input::GetKeyDown(KeyCode::LeftArrow)) ShowNumber(Mathf::Max(prefabIndex, 0) - 1);
  if (Input::GetKeyDown(KeyCode::UpArrow)) StepMaterial(1);
  if (Input::GetKeyDown(KeyCode::DownArrow)) StepMaterial(-1);
  if (Input::GetKeyDown(KeyCode::B)) {
    backgroundIndex = Wrap(backgroundIndex + 1, backgroundColors.size());
  }
  FadeBackground();
}

void PrefabShowcase::ShowNumber(int index) {
  prefabIndex = Wrap(index, prefabs.size());
  Show(*At(prefabs, prefabIndex));
  Describe(*currentInstance, prefabIndex + 1);
}

// Swaps the instance only; the index and `infoText` are left to `ShowNumber`.
void PrefabShowcase::Show(GameObject& prefab) {
  // Switched off first, so the old instance is out of sight whenever its destruction takes place.
  if (currentInstance) currentInstance->SetActive(false);
  Destroy(currentInstance);
  currentInstance = Instantiate(prefab);
  // The new copy comes with its prefab's own material, so the chosen one has to be put on again.
  if (currentMaterial) UseMaterial(currentMaterial);
}

void PrefabShowcase::StepMaterial(int step) {
  if (materials.empty()) return;
  // Stepping down from the unset index -1 gives -2, which is held at -1 and so wraps to the last
  // material. Material buttons do not move this index, so the keys go on from the last key step.
  materialIndex = Wrap(Mathf::Max(materialIndex + step, -1), materials.size());
  UseMaterial(At(materials, materialIndex));
}

// Remembers the material even when there is no instance or renderer to put it on; `Show` then
// applies it to the next instance. Only the renderer on the instance's own object is changed.
void PrefabShowcase::UseMaterial(Asset<Material> material) {
  currentMaterial = std::move(material);
  const Ref<Renderer> renderer =
      currentInstance ? currentInstance->GetComponent<Renderer>() : nullptr;
  if (renderer) renderer->material = currentMaterial;
}

void PrefabShowcase::Describe(const GameObject& object, int number) {
  const Ref<ParticleSystem> particles = object.GetComponent<ParticleSystem>();
  // A particle system on the object itself is what makes it an effect; one on a child does not
  // count.
  if (!particles) return DescribeModel(object, number);
  PlayParticles(*particles);
  DescribeParticles(object, number);
}

void PrefabShowcase::DescribeModel(const GameObject& model, int number) {
  const Ref<MeshFilter> filter = model.GetComponent<MeshFilter>();
  // Each triangle takes three entries of the index list, so 36 entries make 12 triangles.
  const std::size_t triangles = filter ? filter->mesh().triangles.size() / 3 : 0;
  infoText =
      Replaced(Format("{} of {}\n{}\n{} triangles", number, prefabs.size(), model.name, triangles),
               "_", " ");
}

void PrefabShowcase::DescribeParticles(const GameObject& effect, int number) {
  const std::string text = Format("Effect {} of {}\n{}\n", number, prefabs.size(), effect.name);
  // Underscores go first, so that a name written with "fx_" also matches the mark: "fx_smoke_ring"
  // becomes "fx smoke ring" and then "smoke ring".
  infoText = Replaced(Replaced(text, "_", " "), kEffectMark);
}

void PrefabShowcase::AppendInfoNote() {
  infoText = Replaced(infoText + "\nLeft and right show the others.", kEffectMark);
}

void PrefabShowcase::PlayParticles(ParticleSystem& particles) {
  // The time scale is global and stays at 1 after the effect has ended.
  Time::SetTimeScale(1.0f);
  particles.Play();
}

void PrefabShowcase::FadeBackground() {
  Color& background = Camera::main()->backgroundColor;
  // At 60 frames a second each frame closes 3 / 60 = 0.05 of the gap that is left, so the fade
  // slows down as it nears the colour.
  background = Color::Lerp(background, At(backgroundColors, backgroundIndex),
                           kBackgroundEasing * Time::deltaTime());
}

void PrefabShowcase::OnGUI() {
  const float infoLeft = (static_cast<float>(Screen::width()) - kInfoSize) / 2;
  // Drawn before the visibility check, so the info text stays on screen when Space hides the
  // buttons.
  if (showInfo) GUI::Label({infoLeft, 20, kInfoSize, kInfoSize}, infoText, infoStyle);
  if (!uiVisible) return;
  if (lastPage > 0) DrawPaging();
  showInfo = GUI::Toggle({185, 20, 75, 25}, showInfo, "Info");
  DrawPrefabButtons();
  DrawMaterialButtons();
}

void PrefabShowcase::DrawPaging() {
  constexpr float kHalf = kRowWidth / 2;
  const int pages = lastPage + 1;
  // Going forward by `lastPage` is one page back once the remainder is taken, and never turns
  // negative: of 3 pages, page 0 goes to 2, and page 2 goes to 4 % 3 = 1.
  if (GUI::Button(Row(perPage + 1, kLeft, kHalf), "Back")) currentPage += lastPage;
  if (GUI::Button(Row(perPage + 1, kLeft + kHalf, kHalf), "Next")) ++currentPage;
  currentPage %= pages;
  GUI::Label({60, Row(perPage + 2).y, kRowWidth, 22},
             Format("Page {} / {}", currentPage + 1, pages));
}

void PrefabShowcase::DrawPrefabButtons() {
  const int first = currentPage * perPage;
  // The second condition ends a part-filled last page: with 25 prefabs at 10 a page, page 2 draws
  // entries 20 to 24.
  for (int row = 0; row < perPage && first + row < std::ssize(prefabs); ++row) {
    const std::string caption = Replaced(At(prefabs, first + row)->name, prefabNameStrip);
    if (GUI::Button(Row(row + 1), caption)) ShowNumber(first + row);
  }
}

void PrefabShowcase::DrawMaterialButtons() {
  int row = perPage + kRowsAboveMaterials;
  for (const Asset<Material>& material : materials) {
    if (GUI::Button(Row(row++), Replaced(material->name, materialNameStrip))) UseMaterial(material);
  }
}

}  // namespace hedgelight
