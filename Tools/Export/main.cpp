// Turns the SVGs under Resources/ into the game's layouts and pictures. See docs/drawing.md.

#include "Build.h"
#include "Preview.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

// Runs in one of two modes: a preview of a single SVG, or an export of what has changed. Returns 0
// on success and 1 if anything failed.
int main(int argc, char** argv) {
    using namespace Export;
    fs::path resources = "Resources", out, view, to = "preview.png";
    unsigned jobs = std::thread::hardware_concurrency();
    PreviewOptions options;

    CLI::App app("Exports Latchroom's layouts and pictures.");
    app.add_option("--resources", resources, "The folder that holds res/ and props/")->capture_default_str();
    auto* outOption = app.add_option("--out", out, "Export whatever has changed into this folder");
    // The command line wins over the environment variable, which wins over the number of hardware
    // threads.
    app.add_option("--jobs", jobs, "Files to export at once")->envname("LATCHROOM_JOBS");
    app.add_option("--preview", view, "Draw this SVG instead")->excludes(outOption);
    app.add_option("--to", to, "The preview's PNG")->capture_default_str();
    app.add_option("--show", options.show, "Nodes to show in the preview")->delimiter(',');
    app.add_option("--hide", options.hide, "Nodes to hide in the preview")->delimiter(',');
    app.add_flag("--boxes", options.boxes, "Outline the hotspots in the preview");
    // The macro returns from main by itself after --help or a bad option, --preview together with
    // --out among them.
    CLI11_PARSE(app, argc, argv);

    try {
        // The parser accepts a call with neither option, so that case is caught here, before the
        // props are read.
        if (out.empty() && view.empty())
            throw Error("give --out or --preview");
        const Props props(resources / "props");
        if (!view.empty()) {
            writeFile(to, preview(view, resources / "res", props, options).encode("png"));
            return 0;
        }
        const BuildResult result = build(resources / "res", props, out, jobs);
        // Errors of an export arrive as a list, not as an exception, so the count is printed even
        // when some files failed.
        for (const auto& error : result.errors)
            std::cerr << error << '\n';
        std::cout << "Exported " << result.exported << " file(s)\n";
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
