// Draws models and templates side by side into one PNG, with the game's own light.

#include "engine/core/asset_folder.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/template_expansion.hpp"
#include "engine/scene/templates.hpp"
#include "modelview/truck.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>

using namespace engine;

namespace {

// The full vertical angle in degrees. Photograph halves it and turns it into radians.
constexpr float kFieldOfView = 26;
// Moves the camera back so that the subject's bounding sphere stays about 6 % clear of the
// picture's edge.
constexpr float kMargin = 1.06F;
constexpr int kBytesPerPixel = 4;

struct Options {
    std::vector<std::string> files;
    std::string output = "models.png";
    std::string assets = "Assets";
    std::string with = "null";
    std::string material = "{}";
    std::string ground = "#E9EFF9";
    // Each file gives one picture for each of these angles.
    std::vector<float> yaws{-25};
    float pitch = 30;
    // With 0 each subject fills its picture. A fixed radius puts all of them at one scale, so that
    // their sizes can be compared.
    float radius = 0;
    int size = 320;
    int columns = 0;
    int quality = Quality::kLevelCount - 1;
    bool outline = false;
    /// Set for trucks: the size of their bay, and their visual variant, or -1 for the plain look.
    std::vector<int> cells;
    int variant = -1;
};

// A template's other components would expect the game round them.
void KeepOnlyModels(Json& object) {
    // Components are the members whose key starts with a capital, and the prefix test also keeps a
    // ModelRenderer key with a suffix. Lower-case members such as "children" stay, which the
    // recursion below needs.
    std::erase_if(object.Members(), [](const JsonMember& member) {
        return std::isupper(static_cast<unsigned char>(member.key[0])) != 0 && !member.key.starts_with("ModelRenderer");
    });
    if (Json* children = object.Find("children")) {
        for (Json& child : children->Items()) KeepOnlyModels(child);
    }
}

// Picks one of three ways to load. Cells come first, so with them every address goes to LoadTruck,
// which refuses one that is not a template.
Handle<Object> LoadSubject(const std::string& address, const Options& options) {
    const Handle<Object> subject = Object::Create(address);
    if (!options.cells.empty()) {
        // Any negative number means the plain look, which LoadTruck takes as no value.
        const std::optional<int> variant = options.variant >= 0 ? std::optional(options.variant) : std::nullopt;
        LoadTruck(address, {options.cells.at(0), options.cells.at(1), options.cells.at(2)}, variant, subject);
    } else if (address.ends_with(kTemplateEnding)) {
        Json tree = ExpandObjectFile(address);
        KeepOnlyModels(tree);
        // The ending is added a second time: "a.template.json" becomes
        // "a.template.json.template.json". The reduced tree thus has an address of its own, apart
        // from the full template's, and still ends as a template.
        const std::string stripped = address + std::string(kTemplateEnding);
        Service<AssetFolder>().Provide(stripped, tree.Dump());
        Instantiate(stripped, subject)->SetActive(true);
    } else {
        subject->Add<ModelRenderer>()->SetModel(address, Json::Parse(options.with));
    }
    // Comes after loading, so that the given material goes over what the model or template has
    // set, on every renderer of the subject.
    VisitModels(*subject, [&](ModelRenderer& renderer, const Mat4&) {
        FromJson(Json::Parse(options.material), renderer.material);
    });
    if (options.outline) subject->Add<Outline>()->color = Color::Parse("orange");
    return subject;
}

// Adds up all renderers of the subject, so a model that appears twice counts twice. The second
// number is for the mesh that casts the shadow.
void PrintFacts(const Object& subject, const Bounds& bounds) {
    int triangles = 0;
    int shadowTriangles = 0;
    VisitModels(subject, [&](ModelRenderer& renderer, const Mat4&) {
        triangles += renderer.GetModel()->MeshAt(Detail::Fine)->TriangleCount();
        shadowTriangles += renderer.GetModel()->MeshAt(Detail::Shadow)->TriangleCount();
    });
    fmt::print("{:5} +{:4} triangles  ({:.2f} {:.2f} {:.2f}) to ({:.2f} {:.2f} {:.2f})  {}\n", triangles,
               shadowTriangles, bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z,
               subject.name);
}

// A camera, a light and a floor.
class Studio {
public:
    // Builds the scene once for the whole run. Photograph then only moves and scales these same
    // objects for each picture.
    explicit Studio(const Options& options) : _options(options) {
        const Handle<Object> stand = Object::Create("Main Camera");
        _camera = stand->Add<Camera>();
        _camera->fieldOfView = kFieldOfView;
        _camera->background = Color::Parse(options.ground);
        _rig = stand->Add<OrbitRig>();
        _lighting = stand->Add<Lighting>();
        _floor = Object::Create("Floor")->Add<ModelRenderer>();
        // The box is one unit high and sits half a unit down, so its top is at the object's own
        // height. Photograph can then put the object right at the subject's lowest point.
        _floor->SetModel(Json::Parse(R"({"box": 1, "at": [0, -0.5, 0], "shadow": false})"));
        _floor->material.color = _camera->background;
    }

    Pixels Photograph(const Bounds& bounds, float yaw) {
        // Half the diagonal of the bounds is the radius of a sphere round them, so the scale stays
        // the same for every yaw.
        const float radius = _options.radius > 0 ? _options.radius : glm::length(bounds.Size()) / 2;
        // The sine, not the tangent, because the edge of the view must touch a sphere and not a
        // flat disc. Bounds of 2 by 2 by 1 have a diagonal of 3 and a radius of 1.5, which gives
        // 1.06 * 1.5 / sin 13°, or about 7.07.
        const float distance = kMargin * radius / std::sin(kFieldOfView / 2 * kRadiansPerDegree);
        _rig->anchorOffset = bounds.Center();
        _rig->yaw = yaw;
        _rig->pitch = _options.pitch;
        _rig->maxDistance = distance;
        _rig->Place();
        // The clip planes follow the distance, so tiny and huge models get the same depth ratio of
        // 16. A fitted subject reaches only from about 0.79 to 1.21 distances.
        _camera->nearClip = distance / 4;
        _camera->farClip = distance * 4;
        _lighting->shadowDistance = distance * 2;
        _floor->GetObject().SetPosition({bounds.Center().x, bounds.min.y, bounds.Center().z});
        _floor->GetObject().SetLocalScale({distance * 2, 1, distance * 2});
        // From below, the floor would stand between the camera and the subject.
        _floor->SetEnabled(_options.pitch >= 0);
        // Every picture is a square of the same size, which Arrange relies on.
        return Service<Renderer>().Screenshot(gpu::Size(_options.size));
    }

private:
    // A reference, so the options must outlive the studio.
    const Options& _options;
    Handle<Camera> _camera;
    Handle<OrbitRig> _rig;
    Handle<Lighting> _lighting;
    Handle<ModelRenderer> _floor;
};

// Needs at least one tile, and all tiles of the first one's size. With 0 columns, 7 tiles give a
// root of 2.65, so 3 columns, and (7 + 2) / 3 = 3 rows.
Pixels Arrange(const std::vector<Pixels>& tiles, int columns) {
    const int count = static_cast<int>(tiles.size());
    if (columns == 0) columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const gpu::Size tile = tiles.front().size;
    Pixels sheet{tile * gpu::Size(columns, (count + columns - 1) / columns)};
    const auto offset = [](const Pixels& pixels, int x, int y) {
        // Widened before it multiplies: 64 columns of 4096 pixels make 2^20 bytes a row, and an
        // int would overflow at row 2048.
        return (std::ptrdiff_t{y} * pixels.size.x + x) * kBytesPerPixel;
    };
    // The offset of the row past the last is the size of the whole sheet. Filling with 255 leaves
    // the places without a tile opaque white.
    sheet.rgba.resize(offset(sheet, 0, sheet.size.y), UINT8_MAX);
    for (int index = 0; index < count; ++index) {
        // Fills row by row: with 3 columns, tile 4 goes to column 1 of row 1.
        const gpu::Size corner = tile * gpu::Size(index % columns, index / columns);
        for (int y = 0; y < tile.y; ++y) {
            std::copy_n(tiles[index].rgba.begin() + offset(tiles[index], 0, y), tile.x * kBytesPerPixel,
                        sheet.rgba.begin() + offset(sheet, corner.x, corner.y + y));
        }
    }
    return sheet;
}

// Goes on past a broken file, so that one run reports them all.
bool DrawSheet(const Options& options) {
    // Declared before the studio and the tiles, so the window and the runtime are destroyed after
    // them.
    const Window window(Window::Kind::Offscreen);
    const Runtime runtime;
    Service<AssetFolder>().SetRoot(options.assets);
    Service<Quality>().SetLevel(options.quality);
    Studio studio(options);
    std::vector<Pixels> tiles;
    bool allDrawn = true;
    for (const std::string& file : options.files) {
        try {
            const Handle<Object> subject = LoadSubject(file, options);
            const Bounds bounds = ModelBounds(*subject);
            // Photograph needs real bounds to frame. The throw lands in the handler below, like
            // any other fault of this file.
            if (bounds.IsEmpty()) throw AssetError(file, "it shows no model");
            PrintFacts(*subject, bounds);
            // The angles of one file follow each other, so as many columns as angles gives each
            // file its own row.
            for (const float yaw : options.yaws) tiles.push_back(studio.Photograph(bounds, yaw));
            // All subjects share one scene, so this one must be gone before the next is
            // photographed.
            subject->SetActive(false);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            allDrawn = false;
        }
    }
    // One failed file still leaves a sheet of the others, though the result is false. Without any
    // tile nothing is written.
    if (!tiles.empty()) Arrange(tiles, options.columns).SavePng(options.output);
    return allDrawn;
}

}  // namespace

// The handler at the end catches what lies outside the loop over the files, such as a failure to
// save the sheet.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws models and templates into a contact sheet, in the order it lists them.");
    // Options copy these defaults when they are added, so this has to come first. It makes the
    // help show each default value.
    app.option_defaults()->always_capture_default();
    app.add_option("addresses", options.files, "Assets/.../*.model.json or *.template.json")->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--assets", options.assets, "The Assets folder");
    // A list option would otherwise also swallow the addresses that follow it.
    app.add_option("--yaw", options.yaws, "Degrees; several (--yaw=-25,155) give several pictures of each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--pitch", options.pitch, "Degrees above the ground");
    app.add_option("--size", options.size, "Pixels along one picture")->check(CLI::Range(16, 4096));
    app.add_option("--columns", options.columns, "Pictures in a row; 0 for a square sheet")->check(CLI::Range(0, 64));
    app.add_option("--radius", options.radius, "World units that each picture spans from its middle; 0 to fit each");
    app.add_option("--with", options.with, R"(Parameters of the models: '{"body": "teal"}')");
    app.add_option("--material", options.material, R"(For example '{"look": "Gold"}')");
    app.add_option("--ground", options.ground, "The floor's colour");
    app.add_option("--quality", options.quality, "The quality level");
    app.add_flag("--outline", options.outline, "Outline each one");
    // Exactly three or none, so LoadSubject may read all three whenever the list is not empty.
    app.add_option("--cells", options.cells, "Draws truck templates closed round a bay of X,Y,Z cells")
        ->delimiter(',')
        ->expected(3)
        ->allow_extra_args(false);
    app.add_option("--variant", options.variant, "With --cells: the visual variant, or -1 for the plain look");
    CLI11_PARSE(app, argc, argv);
    return DrawSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
