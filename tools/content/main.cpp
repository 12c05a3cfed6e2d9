/*
 * Fills the build's options with defaults from the checkout, lets the command line replace them,
 * and turns the result of the build into an exit code.
 */
#include "build.h"

#include "base/checkout.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace kelm;
    content::Options options{
        .assets = CheckoutPath("assets"),
        .out = CheckoutPath("build/content"),
        .cache = CheckoutPath("build/content-cache"),
        .config = CheckoutPath("config/local.json"),
    };
    CLI::App app("Builds Kelm's sample content from its sources, and checks it.");
    // The check applies to a path that is given, not to the default.
    app.add_option("--assets", options.assets, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where the content goes");
    app.add_option("--cache", options.cache, "Where results are kept between runs")
        ->envname("KELM_CONTENT_CACHE");
    app.add_option("--config", options.config, "The settings file");
    app.add_flag("--verbose", options.verbose, "Print each job with its time");
    // Returns from main by itself on a bad option, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        return content::Build(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A thrown error ends with the same exit code as a build that returns false, but also
        // prints its message.
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
