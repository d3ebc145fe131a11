/*
 * Saves screenshots as PNG files and later lays the most varied of them out on captioned pages.
 * add() files each shot under its series, its sight's name and its state number; publish() reads
 * those folders back, lets chooseStates() thin out each sight, copies the chosen shots and hands
 * them to writePage() a pageful at a time. The files are the only state the two share, so
 * publish() has to come after the last add().
 */
#include "Tools/Sheet/Album.h"

#include "Constants/Constants.h"
#include "Engine/Backend/ImageFile.h"
#include "Engine/Backend/Screenshot.h"

#include <cairo.h>

#include <algorithm>
#include <set>
#include <span>

namespace fs = std::filesystem;
using Engine::Image;

namespace {

constexpr size_t MAX_STATES = 7;
// Two states count as different if this share of their pixels differs by this much.
constexpr double MIN_SHARE = 0.004;
// Summed over red, green and blue: 30 in each is enough, and so is 90 in one.
constexpr int MIN_CONTRAST = 90;

// A run of pages whose shots are all of one size.
struct Series {
    const char* name;
    int height, rows;
};
constexpr Series VIEWS{"views", int(Constants::Screen::ROOM_HEIGHT), 3};
constexpr Series SCREENS{"screens", int(Constants::Screen::HEIGHT), 2};
constexpr int COLUMNS = 4, GAP = 12, CAPTION = 44; // in a shot's pixels
constexpr double PAGE_SCALE = 0.5;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// ROOM_BOTTOM counts up from the lower edge but rows count down from the upper one. On a screen
// 1000 high, a room 600 high with its bottom at 100 would start at row 300.
Image roomOf(const Image& screen) {
    const int top = screen.height - int(Constants::Screen::ROOM_BOTTOM) - VIEWS.height;
    const auto first = screen.pixels.begin() + top * screen.width;
    return {screen.width, VIEWS.height, {first, first + VIEWS.height * screen.width}};
}

// Pixels are paired by index, so both images must be of one size and not empty.
double shareThatDiffers(const Image& a, const Image& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Engine::Color p = a.pixels[i], q = b.pixels[i];
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) >= MIN_CONTRAST;
    }
    return double(count) / a.pixels.size();
}

// A directory is listed in no particular order; sorting keeps the pages' order the same from run
// to run.
std::vector<fs::path> contentsOf(const fs::path& folder) {
    std::vector<fs::path> paths(fs::directory_iterator(folder), {});
    std::ranges::sort(paths);
    return paths;
}

// The first shot, then each time the one that is least like any chosen so far. In the order of taking.
std::vector<fs::path> chooseStates(std::vector<fs::path> shots) {
    std::ranges::stable_sort(shots, {}, [](const fs::path& shot) { return fs::last_write_time(shot); });
    std::vector<Image> images;
    for (const auto& shot : shots)
        images.push_back(Engine::ImageFile::decode(shot));

    std::set<size_t> chosen;
    // Each shot's difference from the nearest chosen one. Starting at 1, the largest share, lets
    // the first shot in; there must be at least one.
    std::vector<double> novelty(shots.size(), 1);
    // A chosen shot drops to 0 and is not picked again. With novelties 0, 0.002 and 0.3 the third
    // is next; if that leaves 0, 0.002 and 0, the loop ends, as 0.002 is below MIN_SHARE.
    for (size_t next = 0; chosen.size() < MAX_STATES && novelty[next] >= MIN_SHARE;
         next = std::ranges::max_element(novelty) - novelty.begin()) {
        chosen.insert(next);
        for (size_t i = 0; i < images.size(); ++i)
            novelty[i] = std::min(novelty[i], shareThatDiffers(images[i], images[next]));
    }
    std::vector<fs::path> states;
    // The set runs through its indices in ascending order, which is the order of taking.
    for (const size_t index : chosen)
        states.push_back(shots[index]);
    return states;
}

void writePage(std::span<const fs::path> shots, const Series& series, const fs::path& file) {
    const int cellWidth = int(Constants::Screen::WIDTH) + GAP, cellHeight = series.height + CAPTION + GAP;
    const Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                  (COLUMNS * cellWidth + GAP) * PAGE_SCALE,
                                                  (series.rows * cellHeight + GAP) * PAGE_SCALE),
                       cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(page.get()), cairo_destroy);
    // From here on coordinates are in a shot's pixels, and the page shrinks them.
    cairo_scale(pen.get(), PAGE_SCALE, PAGE_SCALE);
    cairo_set_source_rgb(pen.get(), 0.15, 0.19, 0.25);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), 30);
    for (size_t i = 0; i < shots.size(); ++i) {
        // Shot 5 goes to column 1, row 1, both counted from 0.
        const int x = GAP + i % COLUMNS * cellWidth, y = GAP + i / COLUMNS * cellHeight;
        const Surface shot(cairo_image_surface_create_from_png(shots[i].c_str()), cairo_surface_destroy);
        cairo_set_source_surface(pen.get(), shot.get(), x, y);
        cairo_paint(pen.get());
        // The shot replaced the colour as the source, so white is set again for each caption.
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        cairo_move_to(pen.get(), x, y + series.height + CAPTION - GAP);
        cairo_show_text(pen.get(), shots[i].stem().c_str());
    }
    // A cairo context keeps its first error, so this one check also catches a shot that failed to
    // load.
    if (cairo_status(pen.get()) || cairo_surface_write_to_png(page.get(), file.c_str()))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void Album::add(const Sight& sight) const {
    const fs::path folder = workFolder_ / (sight.isRoomView ? VIEWS : SCREENS).name / sight.name;
    const fs::path file = folder / (std::to_string(sight.state) + ".png");
    // A state already on file, perhaps from a copy of the process, costs no new screenshot.
    if (fs::exists(file))
        return;
    const Image screen = Engine::takeScreenshot(), shot = sight.isRoomView ? roomOf(screen) : screen;
    if (std::ranges::all_of(shot.pixels,
                            [](Engine::Color pixel) { return pixel.r + pixel.g + pixel.b == 0; }))
        return; // a blackout
    // Made only once there is a shot to save: a sight seen only black leaves no empty folder for
    // chooseStates().
    fs::create_directories(folder);
    if (!Engine::ImageFile::savePng(shot, file))
        throw std::runtime_error("cannot write " + file.string());
}

void Album::publish(const fs::path& folder) const {
    fs::create_directories(folder / "shots");
    for (const Series& series : {VIEWS, SCREENS}) {
        std::vector<fs::path> shots;
        for (const auto& sight : contentsOf(workFolder_ / series.name)) {
            int number = 0;
            for (const auto& state : chooseStates(contentsOf(sight))) {
                const std::string name = sight.filename().string() + "-" + std::to_string(++number) + ".png";
                fs::copy_file(state, shots.emplace_back(folder / "shots" / name),
                              fs::copy_options::overwrite_existing);
            }
        }
        // Views go 12 to a page, so 30 of them make pages of 12, 12 and 6.
        const size_t perPage = COLUMNS * series.rows;
        for (size_t first = 0, page = 1; first < shots.size(); first += perPage, ++page)
            writePage(
                std::span(shots).subspan(first, std::min(perPage, shots.size() - first)), series,
                folder / (series.name + std::string(page < 10 ? "-0" : "-") + std::to_string(page) + ".png"));
    }
}
