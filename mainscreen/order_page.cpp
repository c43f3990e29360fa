/*
 * Builds the order page and turns its controls into three routes: a status query in the browser,
 * the online order page in the browser, and the order form opened in an outside word processor.
 * The status route encodes the typed e-mail address into a query and closes the page once the
 * browser has started. The other two leave the page open. Web addresses are looked up from the
 * program folder when a route is taken, not held by the form.
 */
#include "mainscreen/order_page.h"

#include "mainscreen/outside_programs.h"
#include "mainscreen/web_address.h"
#include "ui/control_layout.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace velt {

std::string percentEncode(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and
        // index outside the digit table below.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: '@' is 0x40 and
            // becomes %40, while the UTF-8 bytes C3 A9 become %C3%A9.
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

std::string statusPageAddress(const std::string& statusServer, std::string_view email) {
    return statusServer + "/cgi-bin/2008status?email=" + percentEncode(email);
}

Form18::Form18(ui::Screen& screen, Windows& windows) : ui::Form(screen, "Form18"), windows_(windows) {
    setCaption("   2008 Veltrane - Order Page");
    move(0, 0, 8280, 3780);
    setBorderStyle(3);
    setButtons(false, false, false);
    keyPreview = true;
    applyControlLayout(*this, kForm18Layout);
    Label7.setFontBold(true);
    Label7.setFontSize(12);
    Label7.setAlignment(ui::Alignment::Center);
    Label1.setAlignment(ui::Alignment::Center);
    Label4.setAlignment(ui::Alignment::Center);
    Text1.setAlignment(ui::Alignment::Center);
    Label2.setBorderStyle(1);
    Label5.setAlignment(ui::Alignment::Center);
    // The picture, in colours written 0x00BBGGRR: sky, sun, grass, face, red shirt, blue trousers.
    Picture1.setBackColor(0x00F5E6C8);
    // The table holds references, so the loop below changes the form's own shapes, not copies.
    const struct {
        ui::Shape& shape;
        int kind, color;
    } parts[] = {
        {Shape1, ui::Shape::Circle, 0x003CD2FA},           {Shape2, ui::Shape::Rectangle, 0x005AB478},
        {Shape3, ui::Shape::Circle, 0x00AAC8F0},           {Shape4, ui::Shape::RoundedRectangle, 0x003C3CC8},
        {Shape5, ui::Shape::RoundedRectangle, 0x00783C32}, {Shape6, ui::Shape::RoundedRectangle, 0x00783C32},
    };
    for (const auto& part : parts) {
        part.shape.setShape(part.kind);
        part.shape.setFillColor(part.color);
        part.shape.setFillStyle(0);
        // An outline in the fill colour keeps borders from showing around the parts.
        part.shape.setBorderColor(part.color);
    }

    onLoad = [this] {
        const Form1& main = windows_.form1();
        move(main.left() + 500, main.top() + 250, width(), height());
        // Emptied on load, so an address typed earlier does not reappear.
        Text1.setText("");
    };
    onActivate = [this] { Command1.setFocus(); };
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::key::Escape) return;
        keyCode = 0;
        unload();
    };
    // Enter in the address box is GO.
    Text1.onKeyPress = [this](int& ascii) {
        if (ascii != ui::key::Enter) return;
        ascii = 0;
        // Pressing the button, rather than calling statusPage() directly, keeps Enter and GO on
        // one path.
        Command7.press();
    };
    Command7.onClick = [this] { statusPage(); };
    Command2.onClick = [this] {
        if (!orderOnline()) dialogs().msgBox("Unable to load your web browser");
        // The page stays open after ordering, and focus returns to the address box whether or not
        // the browser started.
        Text1.setFocus();
    };
    Label2.onClick = [this] {
        if (!orderOnline()) browserMissing("Veltrane 2006 - Internet Support");
    };
    Command3.onClick = [this] { orderForm(); };
}

// Unloads after a successful launch; on failure the page stays with the typed address, ready for
// another try. An empty box gives an address ending in "email=".
void Form18::statusPage() {
    const WebAddresses addresses = webAddresses(windows_.folder());
    if (!netlaunch(desktop(), statusPageAddress(addresses.statusServer, Text1.text()))) {
        browserMissing("Veltrane 2007 - Internet Support");
        return;
    }
    unload();
}

// Reports the result without a message, because its two callers word the failure differently.
bool Form18::orderOnline() {
    return netlaunch(desktop(), webAddresses(windows_.folder()).site + "/OrderandDownload.htm");
}

void Form18::orderForm() {
    // The folder and file name are joined directly, so the folder must already end in a separator.
    // The document path is one argument, so spaces in it do not split it.
    if (!startOutsideProgram(windows_, "vlt-wp.exe", {windows_.folder() + "2008orderform.rtf"}))
        dialogs().msgBox(
            "Unable to find the file VLT-WP.EXE.  Be sure that it exists in the same location as VELT07.EXE. "
            " "
            "If not, please reinstall the Veltrane.   All of your data files will be preserved.");
}

void Form18::browserMissing(const char* title) {
    dialogs().msgBox(browserUnavailable(webAddresses(windows_.folder())), ui::Buttons::OK, ui::Icon::None, 0,
                     title);
}

}  // namespace velt
