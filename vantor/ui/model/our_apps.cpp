/*
 * Keeps the fixed tables of applications, row titles and per-application descriptions, and answers
 * lookups in them. title() and description() both go through pick(), which reduces a language code
 * to its base and falls back to English. Descriptions are tied to applications only by id, so an
 * entry in all() and its texts must use the same one. links() works from the OurApp it is given
 * and does not consult the tables.
 */
#include "vantor/ui/model/our_apps.h"

#include <map>
#include <string_view>

namespace vantor::ui {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// The language part of a code such as "pt-BR" or "he_IL".
std::string_view baseOf(std::string_view language) {
    // Without a separator find_first_of returns npos and substr keeps the whole code; "pt-BR"
    // becomes "pt". Letter case is left alone, so "PT" would not match the "pt" key.
    return language.substr(0, language.find_first_of("-_"));
}

std::string pick(const Texts& texts, std::string_view language) {
    const auto found = texts.find(baseOf(language));
    // at() throws when the key is absent, so every table passed here needs an "en" entry.
    return found != texts.end() ? found->second : texts.at("en");
}

// Covers more languages than the descriptions do: for "tr", "es", "pt", "fr" and "bn" the title is
// translated while the description lines come out in English.
const Texts& titles() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The std::less<> comparator lets pick() search by string_view without making a
    // string.
    static const Texts texts = {
        {"en", "Our apps"},
        {"ru", "Наши приложения"},
        {"uk", "Наші застосунки"},
        {"be", "Нашы праграмы"},
        {"kk", "Біздің қолданбалар"},
        {"hy", "Մեր հավելվածները"},
        {"ka", "ჩვენი აპები"},
        {"el", "Οι εφαρμογές μας"},
        {"he", "האפליקציות שלנו"},
        {"ar", "تطبيقاتنا"},
        {"fa", "برنامه‌های ما"},
        {"th", "แอปของเรา"},
        {"ko", "우리 앱"},
        {"tr", "Uygulamalarımız"},
        {"es", "Nuestras apps"},
        {"pt", "Nossos apps"},
        {"fr", "Nos applications"},
        {"bn", "আমাদের অ্যাপ"},
    };
    return texts;
}

const std::map<std::string, Texts, std::less<>>& descriptions() {
    // The outer key is OurApp::id, the inner one a base language code without region.
    static const std::map<std::string, Texts, std::less<>> texts = {
        {"clip",
         {{"en", "Clipboard history at a keystroke"},
          {"ru", "История буфера обмена по одной клавише"},
          {"uk", "Історія буфера обміну за одним натисканням"},
          {"be", "Гісторыя буфера абмену адной клавішай"},
          {"kk", "Алмасу буферінің тарихы бір пернемен"},
          {"hy", "Սեղմատախտակի պատմությունը մեկ ստեղնով"},
          {"ka", "ბუფერის ისტორია ერთი ღილაკით"},
          {"el", "Ιστορικό προχείρου με ένα πλήκτρο"},
          {"he", "היסטוריית הלוח בלחיצת מקש"},
          {"ar", "سجل الحافظة بضغطة زر"},
          {"fa", "تاریخچه کلیپ‌بورد با یک کلید"},
          {"th", "ประวัติคลิปบอร์ดในปุ่มเดียว"},
          {"ko", "키 하나로 여는 클립보드 기록"}}},
        {"shot",
         {{"en", "Screenshots with arrows and notes"},
          {"ru", "Снимки экрана со стрелками и подписями"},
          {"uk", "Знімки екрана зі стрілками й підписами"},
          {"be", "Здымкі экрана са стрэлкамі і подпісамі"},
          {"kk", "Көрсеткілер мен белгілері бар экран суреттері"},
          {"hy", "Էկրանի նկարներ՝ սլաքներով և նշումներով"},
          {"ka", "ეკრანის სურათები ისრებითა და შენიშვნებით"},
          {"el", "Στιγμιότυπα οθόνης με βέλη και σημειώσεις"},
          {"he", "צילומי מסך עם חיצים והערות"},
          {"ar", "لقطات شاشة مع أسهم وملاحظات"},
          {"fa", "اسکرین‌شات با پیکان و یادداشت"},
          {"th", "ภาพหน้าจอพร้อมลูกศรและโน้ต"},
          {"ko", "화살표와 메모를 넣는 스크린샷"}}},
        {"focus",
         {{"en", "A quiet timer for focused work"},
          {"ru", "Тихий таймер для сосредоточенной работы"},
          {"uk", "Тихий таймер для зосередженої роботи"},
          {"be", "Ціхі таймер для засяроджанай працы"},
          {"kk", "Зейін қойып жұмыс істеуге арналған тыныш таймер"},
          {"hy", "Հանգիստ ժամաչափ՝ կենտրոնացած աշխատանքի համար"},
          {"ka", "მშვიდი ტაიმერი კონცენტრირებული მუშაობისთვის"},
          {"el", "Ένα αθόρυβο χρονόμετρο για συγκεντρωμένη δουλειά"},
          {"he", "טיימר שקט לעבודה מרוכזת"},
          {"ar", "مؤقت هادئ للعمل بتركيز"},
          {"fa", "زمان‌سنجی آرام برای کار با تمرکز"},
          {"th", "ตัวจับเวลาเงียบ ๆ สำหรับงานที่ต้องใช้สมาธิ"},
          {"ko", "집중해서 일할 때 쓰는 조용한 타이머"}}},
    };
    return texts;
}

}  // namespace

const std::vector<OurApp>& OurApps::all() {
    // The values follow OurApp's field order: id, name, storeProductId, webPage, logoColor. The
    // third is empty in each entry, so links() returns just the web page for them.
    static const std::vector<OurApp> apps = {
        {"clip", "Vantor Clip", "", "https://vantor.app/apps/clip", 0x2E9E6B},
        {"shot", "Vantor Shot", "", "https://vantor.app/apps/shot", 0xE5761B},
        {"focus", "Vantor Focus", "", "https://vantor.app/apps/focus", 0x7A4DD8},
    };
    return apps;
}

std::string OurApps::title(const std::string& language) {
    return pick(titles(), language);
}

std::string OurApps::description(const OurApp& app, const std::string& language) {
    const auto texts = descriptions().find(app.id);
    // An id without descriptions gives an empty string, not an exception. The English fallback
    // applies only once the id is found.
    return texts == descriptions().end() ? std::string() : pick(texts->second, language);
}

std::vector<std::string> OurApps::links(const OurApp& app, bool storeApplicationExists) {
    std::vector<std::string> links;
    // Both conditions matter: without a product id the store link would point at no listing, and
    // without a store application nothing could open it.
    if (storeApplicationExists && !app.storeProductId.empty())
        links.push_back("ms-windows-store://pdp/?productid=" + app.storeProductId);
    // Added unconditionally and last, so the list has at least one entry and ends with the web
    // page.
    links.push_back(app.webPage);
    return links;
}

}  // namespace vantor::ui
