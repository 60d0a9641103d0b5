// Draws frames offscreen with the software renderer and checks pixels at known places: world
// sprites by sorting layer, texture regions, a filled and a masked UI image, and a rich-text
// label with a <size> run and an inline picture. The texture comes from the backend's own
// screenshot of four coloured squares, so writing and reading PNGs is covered too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// This grey falls below the 0.35 ink threshold of the rich-text test, so that test's pixel scan
// has to stay inside its white panel.
const Color kBackground{0.2f, 0.2f, 0.2f, 1};
const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue();
const Color kYellow{1, 1, 0, 1}, kMagenta{1, 0, 1, 1}, kOrange{1, 0.5f, 0, 1}, kWhite = Color::white();

// Compares red, green and blue with a tolerance of 0.06, about 15 steps of 255, and ignores alpha.
// Any two colours of the palette above differ by at least 0.5 in some channel, so rounding in the
// renderer cannot turn one into another.
bool Near(Color a, Color b) {
  auto close = [](float x, float y) { return std::abs(x - y) < 0.06f; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class SdlFrameTest : public ::testing::Test {
 protected:
  // Copies the current settings and changes only the content path, so the rest stay as the world
  // set them. The Sprites folder has to exist before MakeQuadTexture saves into it, and sprite
  // names such as "quads.png" are looked up there.
  void SetUp() override {
    Engine::ApplicationSettings s = Engine::Application::Settings();
    s.contentPath = tw.dataDir() + "/content";
    Engine::Application::Configure(s);
    std::filesystem::create_directories(s.contentPath + "/Sprites");
  }

  // Audio is off here, so drawing needs no sound driver; the audio test switches it back on in its
  // own copy.
  static Engine::SdlBackendSettings Offscreen(int w, int h) {
    Engine::SdlBackendSettings s;
    s.offscreen = true;
    s.audio = false;
    s.width = w;
    s.height = h;
    return s;
  }

  // The orthographic size is half the visible height in world units, so pixels per unit are the
  // output height / (2 * size). For example, 400 pixels at size 2 give 100 pixels per unit.
  static Engine::Camera* MakeCamera(float orthographicSize) {
    auto* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = kBackground;
    return cam;
  }

  // Returns the renderer so that a caller can set what the parameters leave out, such as flipX.
  static Engine::SpriteRenderer* MakeSprite(std::shared_ptr<const Engine::Sprite> sprite, Vector3 at, Color color,
                                            const std::string& layer = "Default", int order = 0) {
    auto* go = Engine::GameObject::Create("Sprite");
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<Engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = color;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
  }

  // A plain square of side `units` (no texture: drawn in its colour).
  static std::shared_ptr<const Engine::Sprite> Plain(float units) {
    // The rect is in sprite pixels, and 100 of them make one unit when no density is passed:
    // Plain(0.3f) has a 30 x 30 rect and is 0.3 units wide.
    return Engine::Sprite::Create("", Engine::Rect(0, 0, 100 * units, 100 * units));
  }

  // The centre is an offset from the parent's centre with y pointing up. Directly under a 200 x
  // 400 canvas, {0, -20} lands on pixel (100, 180). The cast holds because CreateWith makes the
  // object with a RectTransform as its transform.
  static Engine::RectTransform* MakeRect(Engine::Transform* parent, Vector2 center, Vector2 size) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Rect", parent);
    auto* rt = static_cast<Engine::RectTransform*>(go->transform());
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(center);
    return rt;
  }

  // Writes Sprites/quads.png, 40 x 40 pixels: red lower-left, green lower-right, blue upper-right,
  // yellow upper-left; then clears the world.
  void MakeQuadTexture() {
    Engine::SdlBackend shot(Offscreen(40, 40));
    ASSERT_TRUE(shot.Open()) << shot.Error();
    // Gives 40 / 0.4 = 100 pixels per unit, so each 0.2 unit square covers exactly 20 x 20 pixels
    // and the four of them fill the picture with no background showing.
    MakeCamera(0.2f);
    MakeSprite(Plain(0.2f), {-0.1f, -0.1f, 0}, kRed);
    MakeSprite(Plain(0.2f), {0.1f, -0.1f, 0}, kGreen);
    MakeSprite(Plain(0.2f), {0.1f, 0.1f, 0}, kBlue);
    MakeSprite(Plain(0.2f), {-0.1f, 0.1f, 0}, kYellow);
    shot.Attach(tw.world());
    shot.Draw();
    const std::string path = Engine::Application::contentPath() + "/Sprites/quads.png";
    ASSERT_TRUE(shot.SaveScreenshot(path));
    // Lets go of the world before the calling test attaches a backend of its own to it.
    shot.Detach();
    std::ifstream in(path, std::ios::binary);
    // A PNG file starts with an 8-byte signature whose bytes 1 to 3 are the letters "PNG". The
    // array is zeroed, so a short read fails the comparison instead of comparing garbage.
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Destroyed objects leave the world at the end of a frame, hence the step after the loop. The
    // camera has to go too, since each test makes one with another size.
    for (const auto& go : tw.world().Objects()) Engine::Object::Destroy(go.get());
    tw.Step();
  }

  // Pixel y counts from the bottom of the output, like world y. A mismatch is reported without
  // ending the test, so one run shows every wrong pixel.
  void ExpectPixel(const Engine::SdlBackend& b, int x, int y, Color want, const char* what) {
    const Color got = b.PixelAt(x, y);
    EXPECT_TRUE(Near(got, want)) << what << " at (" << x << ", " << y << "): got " << Describe(got) << ", want "
                                 << Describe(want);
  }

  // As a fixture member it is built before SetUp and outlives the backends that the test bodies
  // create on the stack and attach to it.
  MF::Test::TestWorld tw;
};

// A 200 x 400 output through a camera of size 2: 100 pixels per unit, world (0, 0) at pixel (100, 200).
TEST_F(SdlFrameTest, WorldSpritesDrawByLayerThenOrderWithTheirTextureRegions) {
  // Later names draw over earlier ones. The list is global, so the test resets it at its end to
  // keep it from reaching other tests.
  Engine::SortingLayers::Set({"Default", "Top"});
  MakeQuadTexture();
  Engine::SdlBackend backend(Offscreen(200, 400));
  ASSERT_TRUE(backend.Open()) << backend.Error();
  MakeCamera(2);
  // At 50 texture pixels per unit, 40 pixels make 0.8 units, which this camera shows as 80 output
  // pixels.
  auto whole = Engine::Sprite::Create("quads.png", {0, 0, 40, 40}, {0.5f, 0.5f}, 50);
  // Sprite rects are measured from the texture's lower-left corner, so {20, 20, 20, 20} is the
  // blue quarter alone.
  auto upperRight = Engine::Sprite::Create("quads.png", {20, 20, 20, 20}, {0.5f, 0.5f}, 50);
  MakeSprite(whole, {-0.5f, 1, 0}, kWhite);                 // 80 px around (50, 300)
  MakeSprite(upperRight, {0.5f, 1, 0}, kWhite);             // 40 px around (150, 300)
  MakeSprite(whole, {-0.5f, -1, 0}, kWhite)->flipX = true;  // around (50, 100), mirrored
  // "Top" is drawn over "Default" whatever the orders and the creation order say.
  MakeSprite(Plain(0.3f), {0.5f, 0.2f, 0}, kMagenta, "Top", -5);
  // Spans x 120..180, while the magenta square at the same centre spans 135..165. Hence x 150
  // tests the overlap and x 175 the part of this square left uncovered.
  MakeSprite(Plain(0.6f), {0.5f, 0.2f, 0}, kWhite, "Default", 50);
  // Within one layer the higher order wins.
  MakeSprite(Plain(0.3f), {-0.5f, 0.2f, 0}, kGreen, "Default", 2);
  // Created after the green square but with a lower order, so drawing in creation order would
  // wrongly leave red on top at x 50.
  MakeSprite(Plain(0.6f), {-0.5f, 0.2f, 0}, kRed, "Default", 1);
  backend.Attach(tw.world());
  tw.Step();
  backend.Draw();

  ExpectPixel(backend, 30, 280, kRed, "texture lower-left");
  ExpectPixel(backend, 70, 280, kGreen, "texture lower-right");
  ExpectPixel(backend, 70, 320, kBlue, "texture upper-right");
  ExpectPixel(backend, 30, 320, kYellow, "texture upper-left");
  ExpectPixel(backend, 150, 300, kBlue, "region of the upper-right quarter");
  // This point is in the lower-left part of the sprite, where drawing the whole texture instead of
  // the region would give red.
  ExpectPixel(backend, 140, 290, kBlue, "region of the upper-right quarter");
  // Without the flip this corner would be red, as it is in the unmirrored sprite above.
  ExpectPixel(backend, 30, 80, kGreen, "mirrored texture lower-left");
  ExpectPixel(backend, 70, 120, kYellow, "mirrored texture upper-right");
  ExpectPixel(backend, 150, 220, kMagenta, "Top layer over a higher Default order");
  ExpectPixel(backend, 175, 220, kWhite, "Default sprite around it");
  ExpectPixel(backend, 50, 220, kGreen, "higher order in the same layer");
  ExpectPixel(backend, 25, 220, kRed, "lower order around it");
  ExpectPixel(backend, 100, 380, kBackground, "camera background");
  backend.Detach();
  Engine::SortingLayers::Reset();
}

TEST_F(SdlFrameTest, UiImagesAreCutToTheirFillAndClippedByMasks) {
  Engine::SdlBackend backend(Offscreen(200, 400));
  ASSERT_TRUE(backend.Open()) << backend.Error();
  MakeCamera(2);
  auto* canvasGo = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
  canvasGo->AddComponent<Engine::Canvas>();
  Engine::Transform* canvas = canvasGo->transform();

  // Spans x 20..180 at y 180; a quarter fill from the left shows x 20..60.
  auto* fill = MakeRect(canvas, {0, -20}, {160, 20})->gameObject()->AddComponent<Engine::Image>();
  fill->color = kGreen;
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.25f;
  // A mask over x 50..150 at y 140 holds a wider image.
  auto* mask = MakeRect(canvas, {0, -60}, {100, 20});
  mask->gameObject()->AddComponent<Engine::RectMask2D>();
  // Centred in the mask, the image would reach x 10..190 by itself, so both points tested just
  // outside the mask would be orange if clipping failed.
  MakeRect(mask, {0, 0}, {180, 16})->gameObject()->AddComponent<Engine::Image>()->color = kOrange;
  backend.Attach(tw.world());
  tw.Step();
  backend.Draw();

  ExpectPixel(backend, 30, 180, kGreen, "filled part");
  // Together with the check at x 64 this brackets the fill edge at x 60: only a fill between about
  // 0.23 and 0.27 of the 160 pixel width passes both.
  ExpectPixel(backend, 57, 180, kGreen, "filled part near its edge");
  ExpectPixel(backend, 64, 180, kBackground, "past the fill");
  ExpectPixel(backend, 170, 180, kBackground, "past the fill");
  ExpectPixel(backend, 55, 140, kOrange, "inside the mask");
  ExpectPixel(backend, 145, 140, kOrange, "inside the mask");
  ExpectPixel(backend, 45, 140, kBackground, "clipped by the mask");
  ExpectPixel(backend, 155, 140, kBackground, "clipped by the mask");
  backend.Detach();
}

// Dark pixels of black text on white, grouped into runs of neighbouring columns.
struct InkRun {
  // yMin starts above any pixel row and yMax below all of them, so the first ink pixel sets both.
  // All bounds are inclusive, hence the + 1 in height().
  int x0 = 0, x1 = 0, yMin = 1 << 20, yMax = -1;
  int height() const { return yMax - yMin + 1; }
};

TEST_F(SdlFrameTest, RichTextDrawsSizedRunsAndInlinePicturesOnOneBaseline) {
  MakeQuadTexture();
  Engine::SdlBackend backend(Offscreen(200, 400));
  ASSERT_TRUE(backend.Open()) << backend.Error();
  MakeCamera(2);
  auto* canvasGo = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
  canvasGo->AddComponent<Engine::Canvas>();
  // White panel over x 10..190, y 40..120, with a label filling it.
  auto* panel = MakeRect(canvasGo->transform(), {0, -120}, {180, 80});
  panel->gameObject()->AddComponent<Engine::Image>()->color = kWhite;
  auto* labelRect = MakeRect(panel, {0, 0}, {180, 80});
  auto* label = labelRect->gameObject()->AddComponent<Engine::Text>();
  // An H has a crossbar between its stems, so its ink has no empty column and forms one run, and
  // its feet stand on the baseline. The sprite tag's index picks from spriteAsset, which holds one
  // picture.
  label->text = "<size=48>H</size>H<sprite=0>";
  label->fontSize = 16;
  label->color = Color::black();
  label->alignment = Engine::TextAnchor::UpperLeft;
  label->spriteAsset = {Engine::Sprite::Create("quads.png", {0, 0, 40, 40})};
  backend.Attach(tw.world());
  tw.Step();
  backend.Draw();

  std::vector<InkRun> runs;
  int blueX0 = 1 << 20, blueY0 = 1 << 20, blueY1 = -1, redX = -1, redY = -1, blueX = -1, blueY = -1;
  bool inRun = false;
  // Columns are the outer loop because runs are groups of columns: a run grows while each column
  // has ink, and the first column without any closes it.
  for (int x = 10; x < 190; ++x) {
    bool ink = false;
    for (int y = 40; y < 120; ++y) {
      const Color c = backend.PixelAt(x, y);
      // Lighter grey pixels at the letters' smoothed edges are not counted. Pure red or blue has
      // one channel at 1, so the picture's squares never count as ink.
      if (c.r < 0.35f && c.g < 0.35f && c.b < 0.35f) {
        if (!inRun) runs.push_back({x, x});
        inRun = ink = true;
        runs.back().x1 = x;
        runs.back().yMin = std::min(runs.back().yMin, y);
        runs.back().yMax = std::max(runs.back().yMax, y);
      } else if (Near(c, kBlue)) {
        // Keeps the left, lower and upper bounds of the blue square; blueX and blueY end up as the
        // last blue pixel scanned, the highest one in its rightmost column.
        blueX0 = std::min(blueX0, x);
        blueY0 = std::min(blueY0, y);
        blueY1 = std::max(blueY1, y);
        blueX = x;
        blueY = y;
      } else if (Near(c, kRed)) {
        redX = x;
        redY = y;
      }
    }
    if (!ink) inRun = false;
  }
  // Must stop the test on failure, because the first two runs are indexed right below.
  ASSERT_GE(runs.size(), 2u) << "two letters expected";
  const InkRun& big = runs[0];
  const InkRun& small = runs[1];
  EXPECT_GT(big.height(), 2 * small.height()) << "the <size=48> letter is three times the other";
  EXPECT_GT(big.height(), 25);
  // Rows count upwards, so yMin is the foot of a letter.
  EXPECT_LE(std::abs(big.yMin - small.yMin), 2) << "both letters sit on one baseline";
  EXPECT_LT(big.x1, small.x0);
  // The label's top edge is at y 120, so the big letter's ink must reach to within 16 pixels of
  // it.
  EXPECT_GE(big.yMax, 104) << "the first line starts at the top of the label";
  // The picture follows the small letter, about one line (16 px) high, the right way up.
  ASSERT_GE(blueX, 0) << "inline picture not drawn";
  ASSERT_GE(redX, 0);
  EXPECT_GT(blueX0, small.x1);
  // Red is the texture's lower-left quarter and blue its upper-right one: a mirrored picture would
  // fail this check and an upside-down one the next.
  EXPECT_LT(redX, blueX);
  EXPECT_LT(redY, blueY);
  // The blue square is half the picture's height, so about 8 rows for a 16 pixel picture, with two
  // rows of slack either way.
  EXPECT_GE(blueY1 - blueY0 + 1, 6);
  EXPECT_LE(blueY1 - blueY0 + 1, 10);
  backend.Detach();
}

// Records the order of pause and quit.
class LifecycleRecorder : public Engine::Component {
 public:
  // The log belongs to the test; the component only keeps a pointer to it and appends.
  explicit LifecycleRecorder(std::vector<std::string>* log) : _log(log) {}
  void Update() override {
    // Asks to quit in the third update. The loop still counts that frame, which is why Run returns
    // 3.
    if (++_frames == 3) Engine::Application::Quit();
  }
  void OnApplicationPause(bool paused) override { _log->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { _log->push_back("quit"); }

 private:
  std::vector<std::string>* _log;
  int _frames = 0;
};

TEST_F(SdlFrameTest, QuittingPausesFirstAndTheScreenshotFrameIsWritten) {
  Engine::SdlBackendSettings settings = Offscreen(60, 80);
  settings.screenshotPath = tw.dataDir() + "/frame.png";
  // Comes before the third frame, in which the recorder asks to quit.
  settings.screenshotFrame = 2;
  Engine::SdlBackend backend(settings);
  MakeCamera(1);
  std::vector<std::string> log;
  Engine::GameObject::Create("Recorder")->AddComponent<LifecycleRecorder>(&log);
  // The test neither opens the backend nor draws by itself; running the loop does both.
  Engine::FrameLoop loop(tw.world(), backend);
  EXPECT_EQ(loop.Run(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
  EXPECT_TRUE(backend.ScreenshotWritten());
  // More than 8 bytes means that something follows the PNG signature.
  EXPECT_GT(std::filesystem::file_size(settings.screenshotPath), 8u);
  // The request is global and would otherwise still be set for the next test that runs a loop.
  Engine::Application::ClearQuitRequest();
}

// Paints its camera's background in Start, as a screen fills its counters and pictures there.
class PaintOnStart : public Engine::Component {
 public:
  // The camera is made with the grey background, so a green pixel proves that Start ran before the
  // drawing.
  void Start() override { GetComponent<Engine::Camera>()->backgroundColor = kGreen; }
};

TEST_F(SdlFrameTest, AFrameIsDrawnOnlyOnceTheNewSceneHasStarted) {
  Engine::SceneManager::RegisterScene(1, "Painted", [] { MakeCamera(1)->gameObject()->AddComponent<PaintOnStart>(); });
  Engine::SdlBackendSettings settings = Offscreen(40, 40);
  settings.screenshotPath = tw.dataDir() + "/first.png";
  // The scene is built at the end of frame 1, before its Start has run: that frame is not drawn,
  // and the picture asked for then comes one frame later.
  settings.screenshotFrame = 1;
  Engine::SdlBackend backend(settings);
  Engine::SceneManager::LoadScene(1);
  Engine::FrameLoop loop(tw.world(), backend);
  // Nothing in this scene quits, so the frame limit ends the run. Three frames leave room for the
  // build in frame 1 and the delayed picture in frame 2.
  loop.Run(3);
  EXPECT_TRUE(backend.ScreenshotWritten());
  ExpectPixel(backend, 20, 20, kGreen, "the started scene's background");
}

TEST_F(SdlFrameTest, AudioPlaysOnTheMixerAndTheWorldGetsASilentDeviceBack) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A tenth of a second of 16-bit mono silence.
  const std::string wav = tw.dataDir() + "/beep.wav";
  {
    // Gives 2205 samples in 4410 bytes. The helpers below write numbers in the machine's own byte
    // order, which matches WAV's on little-endian machines. The enclosing block closes the stream,
    // so the file is complete before it is loaded.
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::ofstream out(wav, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 36 header bytes plus the
    // samples, here 4446.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
  }
  Engine::SdlBackendSettings settings = Offscreen(20, 20);
  settings.audio = true;
  Engine::SdlBackend backend(settings);
  backend.Attach(tw.world());
  auto& audio = tw.world().Service<Engine::AudioSystem>();
  // A recorder is present only while the silent device is in use, so finding one after Attach
  // means that the mixer did not open.
  if (audio.Recorder()) GTEST_SKIP() << "no audio driver on this machine";
  auto clip = Engine::AudioClip::LoadFile("beep", wav);
  ASSERT_TRUE(clip);
  Engine::VoiceSettings voice;
  voice.pitch = 1.5f;
  const Engine::VoiceId a = audio.Device().Play(*clip, voice);
  const Engine::VoiceId b = audio.Device().Play(*clip, {});
  // Voice ids are positive and grow with each play, which leaves 0 to mean that nothing was
  // started.
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  audio.Device().Stop(a);
  audio.Device().Stop(a);  // a stopped voice is ignored
  // This clip has a name and a length but no samples, so there is nothing to play.
  EXPECT_EQ(audio.Device().Play(*Engine::AudioClip::Create("named only", 1), {}), 0);
  backend.Detach();
  EXPECT_NE(audio.Recorder(), nullptr);
}

}  // namespace
