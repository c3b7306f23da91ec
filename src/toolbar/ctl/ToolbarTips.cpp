// Button tooltips: the text a button shows (its fields, the owner's answer to
// a tooltip request and, in the detailed mode, its key and image), with its
// shortcut, handed to the balloon tooltip window.
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "lang/Translate.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "util/vars/ExpandLocation.h"

namespace nv {

namespace {

bool SameText(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(0, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, a.c_str(),
                          static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

bool HasPrefix(const std::wstring& key, const wchar_t* prefix) { return key.rfind(prefix, 0) == 0; }

// Programs and scripts the shell runs rather than opens with another program.
bool IsExecutablePath(const std::wstring& path) {
  static const wchar_t* const kExtensions[] = {L".exe", L".com", L".bat", L".cmd", L".pif", L".scr", L".msi",
                                               L".cpl", L".vbs", L".vbe", L".js",  L".jse", L".wsf", L".wsh",
                                               L".ps1", L".hta", L".msc", L".lnk", L".url"};
  const wchar_t* ext = ::PathFindExtensionW(path.c_str());
  for (const wchar_t* e : kExtensions)
    if (_wcsicmp(ext, e) == 0) return true;
  return false;
}

// The friendly name of the program that opens `path`; "" when none.
std::wstring OpensWith(const std::wstring& path) {
  const wchar_t* ext = ::PathFindExtensionW(path.c_str());
  if (!*ext) return L"";
  wchar_t name[MAX_PATH]{};
  DWORD size = MAX_PATH;
  if (FAILED(::AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_FRIENDLYAPPNAME, ext, nullptr, name, &size))) return L"";
  return name;
}

bool MouseButtonDown() {
  return ::GetAsyncKeyState(VK_LBUTTON) < 0 || ::GetAsyncKeyState(VK_RBUTTON) < 0 ||
         ::GetAsyncKeyState(VK_MBUTTON) < 0;
}

}  // namespace

void CToolbar2::CreateTip(HWND host, HWND owner, bool transparent) {
  tip_ = std::make_unique<CBalloonToolTip>();
  tip_->Balloon(0);
  tip_->InitialDelay(750);
  tip_->AutoPopDelay(infotips::InfoTipVisibleTime > 0 ? infotips::InfoTipVisibleTime : 5000);
  tip_->Transparent(transparent);
  tip_->CreateToolTip(host, owner);
  int zoomPercent = settings::TooltipZoom > 0 ? settings::TooltipZoom : 100;
  tip_->SetMaxWidth(50, RoundToInt(800.0 * ScreenScale() * zoomPercent / 100));
  tip_->SetMargins(4, 3, 4, 3);
}

void CToolbar2::SetTipFont(float size) {
  if (!tip_) return;
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  TipFontSpec spec;
  spec.name = ncm.lfStatusFont.lfFaceName;
  spec.points = size * ScreenScale();
  tip_->SetFont(spec);
}

void CToolbar2::ShowTipText(const std::wstring& text) {
  if (tip_) tip_->Text(settings::ShowToolTips == 1 ? text : L"");
}

std::wstring CToolbar2::TipTextShown() const { return tip_ ? tip_->Text() : L""; }

std::wstring CToolbar2::GetTooltipText(int32_t index, int16_t mode, std::wstring& appendix, bool& hide) {
  ButtonRecord& b = At(index);
  std::wstring d;
  if (mode == 2) {
    std::wstring m = b.ImageSpecLarge;
    if (m.empty()) m = b.ImageSpec;
    if (m.empty() && ImgPool()) {
      int32_t idx = (DarkModeSetting() == 1 && b.ImageIndexDark > 0) ? b.ImageIndexDark : b.ImageIndex;
      m = ImgPool()->KeyAt(idx);
    }
    bool done = false;
    if (SameText(m, b.Key))
      d = L"\r\n[" + Translate(L"button: <$key1>", 0, done, L"key1:" + b.Key) + L"]";
    else
      d = L"\r\n[" + Translate(L"button: <$key1>, image: <$key2>", 0, done, L"key1:" + b.Key, L"key2:" + m) + L"]";
    d += L" (" + std::to_wstring(IconSize) + L" x " + std::to_wstring(IconSize) + L")";
    if (b.State != 0) d += L" [" + Translate(L"On") + L"]";
    if (HasPrefix(b.Key, L"btb")) d += Translate(L"Bookmark #") + std::to_wstring(_wtoi(b.Key.c_str() + 3));
  }
  const bool verbatim = settings::ShowVerbatimTooltips == 1;
  std::wstring t;
  if (DragTipMode) {
    t = b.DropTooltip;
  } else if (b.TextOnly && mode == 0 && !verbatim && HasPrefix(b.Key, L"ctb")) {
    t.clear();
  } else if (b.State != 0 && !b.TooltipChecked.empty()) {
    t = b.TooltipChecked;
  } else if (verbatim) {
    t = b.Caption;
  } else {
    if (d.empty() && b.TooltipByEvent) {
      std::wstring key = b.Key, text;
      int16_t m = mode;
      bool keep = false;
      Raise([&](CToolbar2Events& e) { e.TooltipRequest(key, m, text, appendix, keep, hide); });
      if (!keep) At(index).TooltipText = text;
    }
    const ButtonRecord& c = At(index);
    t = c.TooltipText.empty() ? c.Caption : c.TooltipText;
    if (mode == 2 && HasPrefix(c.Key, L"btb")) t = d + L"\r\n\r\n" + t;
    else t += d;
    if (mode == 0 && HasPrefix(c.Key, L"btb")) {
      std::wstring p = ExpandLocation(c.DropCommand, true, true);
      if (!p.empty() && !IsExecutablePath(p) && ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES &&
          !(::GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_DIRECTORY)) {
        std::wstring app = OpensWith(p);
        if (!app.empty()) t += L"\r\n\r\n" + Translate(L"Opens with: ") + app;
      }
    }
    if (!c.TooltipNote.empty()) t += L"\r\n" + c.TooltipNote;
    if (mode == 2 && !c.TooltipHint.empty()) t += L"\r\n\r\n" + c.TooltipHint;
  }
  return t;
}

void CToolbar2::ShowButtonTip(bool show, int32_t mode) {
  if (!IsAttached || MouseButtonDown()) return;
  std::wstring t, appendix;
  bool hide = false;
  if (show && TipIndex >= 0 && TipIndex < ButtonCount())
    t = GetTooltipText(TipIndex, static_cast<int16_t>(mode), appendix, hide);
  if (hide || !show || t.empty()) {
    if (tip_) tip_->Text(L"");
    TipHotIndex = HotIndex;
    return;
  }
  if (settings::ShowVerbatimTooltips == 1) {
    if (tip_) tip_->Text(L"");
  } else {
    const ButtonRecord& b = Buttons[static_cast<size_t>(TipIndex)];
    const std::wstring& s = DragTipMode ? b.CommandText : b.ShortcutText;
    if (!s.empty()) {
      size_t br = t.find(L"\r\n");
      if (br == std::wstring::npos) t += L" (" + s + L")";
      else t.replace(br, 2, L" (" + s + L")\r\n");
    }
  }
  t += appendix;
  ShowTipText(t);
  TipHotIndex = HotIndex;
}

}  // namespace nv
