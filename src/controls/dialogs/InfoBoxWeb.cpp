// The web-content mode of the info box: a URL or an HTML document. The page
// is shown by `frmInfoBox::CreateBrowser`; where no browser control can be
// hosted the built-in view shows the document's text with its links, and a
// click on a link goes where a browser would go.
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cwctype>

namespace nv {
namespace {


// The value of attribute `name` inside a tag's text ("a href=\"x\" ...").
std::wstring AttributeOf(std::wstring_view tag, std::wstring_view name) {
  const std::wstring lower = LowerText(tag);
  size_t p = 0;
  while ((p = lower.find(name, p)) != std::wstring::npos) {
    size_t q = p + name.size();
    const bool wordStart = p == 0 || std::iswspace(lower[p - 1]);
    while (q < lower.size() && std::iswspace(lower[q])) ++q;
    if (!wordStart || q >= lower.size() || lower[q] != L'=') {
      p = q;
      continue;
    }
    ++q;
    while (q < lower.size() && std::iswspace(lower[q])) ++q;
    if (q >= tag.size()) return {};
    const wchar_t quote = tag[q];
    if (quote == L'"' || quote == L'\'') {
      size_t end = tag.find(quote, q + 1);
      return std::wstring(tag.substr(q + 1, end == std::wstring_view::npos ? end : end - q - 1));
    }
    size_t end = q;
    while (end < tag.size() && !std::iswspace(tag[end]) && tag[end] != L'>') ++end;
    return std::wstring(tag.substr(q, end - q));
  }
  return {};
}

std::wstring DecodeEntities(std::wstring text) {
  static constexpr std::pair<std::wstring_view, std::wstring_view> kEntities[] = {
      {L"&nbsp;", L" "}, {L"&lt;", L"<"}, {L"&gt;", L">"}, {L"&quot;", L"\""}, {L"&#39;", L"'"}, {L"&amp;", L"&"}};
  for (auto [from, to] : kEntities) text = ReplaceAll(text, from, to);
  return text;
}

// Text that the link view must not read as markup: "<" of the document.
std::wstring PlainPart(const std::wstring& text) { return ReplaceAll(DecodeEntities(text), L"<", L"\u2039"); }

bool IsBlockTag(std::wstring_view name) {
  static constexpr std::wstring_view kBlocks[] = {L"br", L"p", L"/p", L"div", L"/div", L"li", L"tr", L"h1", L"h2",
                                                  L"h3", L"/h1", L"/h2", L"/h3", L"/li", L"/tr"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

}  // namespace

std::wstring WebContentToLinkMarkup(const std::wstring& content) {
  std::wstring trimmed = Trim(content);
  if (trimmed.find(L'<') == std::wstring::npos) {
    // An address: itself as the one link.
    return L"<a href=\"" + trimmed + L"\">" + PlainPart(trimmed) + L"</a>";
  }
  std::wstring out, pending;
  bool inAnchor = false, skipping = false;
  std::wstring skipUntil;
  size_t i = 0;
  auto flushText = [&] {
    if (!skipping) {
      // Runs of white space collapse, as a browser shows them.
      std::wstring t;
      for (wchar_t c : pending) {
        if (std::iswspace(c)) {
          if (t.empty() ? (!out.empty() && out.back() != L' ' && out.back() != L'\n') : t.back() != L' ') t += L' ';
        } else {
          t += c;
        }
      }
      out += PlainPart(t);
    }
    pending.clear();
  };
  while (i < content.size()) {
    if (content[i] != L'<') {
      pending += content[i++];
      continue;
    }
    size_t end = content.find(L'>', i);
    if (end == std::wstring::npos) end = content.size();
    std::wstring_view tag(content.data() + i + 1, end - i - 1);
    i = end + 1;
    flushText();
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && !std::iswspace(tag[nameEnd]) && tag[nameEnd] != L'/' ) ++nameEnd;
    if (nameEnd == 0 && !tag.empty() && tag[0] == L'/') {
      nameEnd = 1;
      while (nameEnd < tag.size() && !std::iswspace(tag[nameEnd])) ++nameEnd;
    }
    const std::wstring name = LowerText(tag.substr(0, nameEnd));
    if (skipping) {
      if (name == skipUntil) skipping = false;
      continue;
    }
    if (name == L"script" || name == L"style" || name == L"head" || name == L"title") {
      skipping = true;
      skipUntil = L"/" + name;
    } else if (name == L"a") {
      std::wstring href = AttributeOf(tag, L"href");
      if (!href.empty() && !inAnchor) {
        out += L"<a href=\"" + ReplaceAll(DecodeEntities(href), L"\"", L"%22") + L"\">";
        inAnchor = true;
      }
    } else if (name == L"/a") {
      if (inAnchor) out += L"</a>";
      inAnchor = false;
    } else if (IsBlockTag(name)) {
      while (!out.empty() && out.back() == L' ') out.pop_back();
      if (!out.empty() && out.back() != L'\n') out += L'\n';
      if (name == L"p" || name == L"/p") out += L'\n';
    }
  }
  flushText();
  if (inAnchor) out += L"</a>";
  while (!out.empty() && (out.back() == L'\n' || out.back() == L' ')) out.pop_back();
  while (!out.empty() && out.front() == L'\n') out.erase(0, 1);
  return ReplaceAll(ReplaceAll(out, L"\n\n\n", L"\n\n"), L"\n", L"\r\n");
}

std::function<HWND(HWND parent, const std::wstring& content)> frmInfoBox::CreateBrowser =
    [](HWND parent, const std::wstring& content) {
      const std::wstring markup = WebContentToLinkMarkup(content);
      return ::CreateWindowExW(0, WC_LINK, markup.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 100,
                               parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    };

std::function<void(const std::wstring& address)> frmInfoBox::OpenLink = [](const std::wstring& address) {
  ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
};

bool frmInfoBox::BeforeNavigate(const std::wstring& address) {
  // "zqs:" links carry a script for the caller; the box closes accepted.
  if (address.rfind(L"zqs:", 0) == 0) {
    LinkScript = address.substr(4);
    AcceptFirst();
    return false;
  }
  if (OpenLink) OpenLink(address);
  return false;
}

void frmInfoBox::ShowWebContent(const std::wstring& content, const std::wstring& title, int width, int height,
                                HWND owner) {
  Mode = InfoMode::Web;
  LinkScript.clear();
  InitMargins();
  if (AskAnswerHook({L"WebContent", title, L"", content, 0})) {
    ResetFields();
    return;
  }
  Load(nullptr);
  SetTitle(title);
  FitHeightToBody = false;  // the page has no text height of its own
  ApplyMetrics(false, width, height, L"");
  if (txtBody_) txtBody_->Visible(false);
  control(L"picBody").setVisible(false);
  HWND browser = CreateBrowser ? CreateBrowser(hwnd(), content) : nullptr;
  if (browser) {
    ::SendMessageW(browser, WM_SETFONT, ::SendMessageW(Control(L"cmdButton1"), WM_GETFONT, 0, 0), FALSE);
    Adopt(browser, L"MyBrowser");
  }
  button(L"cmdButton2").setVisible(false);
  SetCancelButton(L"cmdButton1");
  PlaceControls();
  focusName_ = L"cmdButton1";
  ModalActive = true;
  ShowModal(owner);
  ModalActive = false;
}

void frmInfoBox::PlaceWebControls(int& btnTop) {
  const int clientW = std::max(0, DialogWidth - FrameWidth);
  const int btnH = control(L"cmdButton1").height();
  const int w = std::max(DialogWidth - 2 * Margins[2] - FrameWidth, 300);
  const int h = std::max(DialogHeight - FrameHeight - BodyTop - btnH - Margins[0] - Margins[1], 50);
  if (HWND browser = Control(L"MyBrowser")) ::MoveWindow(browser, Margins[2], BodyTop, w, h, TRUE);
  btnTop = BodyTop + h + Margins[0];
  PlaceButtonsRight(btnTop, clientW - Margins[2], 4);
  auto footer = control(L"lblFooter");
  footer.move(Margins[2], btnTop + Scaled(4), std::max(0, clientW - 2 * Margins[2]), footer.height());
}

bool frmInfoBox::OnMessage(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
  if (msg != WM_NOTIFY || Mode != InfoMode::Web) return false;
  const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
  if (hdr->hwndFrom != Control(L"MyBrowser") || (hdr->code != NM_CLICK && hdr->code != NM_RETURN)) return false;
  const auto* link = reinterpret_cast<const NMLINK*>(lp);
  BeforeNavigate(link->item.szUrl);
  result = 0;
  return true;
}

}  // namespace nv
