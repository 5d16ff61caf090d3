/*
 * Wraps OpenGL ES objects in types that own them: programs, geometry, textures and render targets.
 * Each holds its GL names through Name, which creates one on construction and deletes it on
 * destruction, so the context must be current at both times. A tally, a flag for the shader
 * compiler and the time of the last heap trim are shared by all of them. Most methods change GL's
 * bindings and leave them changed, so callers bind what they need before they draw.
 */
#include "engine/render/gpu.hpp"

#include "engine/core/runtime.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::gpu {
namespace {

constexpr int kSamples = 4;
// GLSL ES wants the version on the first line, so this goes before any prelude. Fragment shaders
// have no default precision for float, nor has either stage for sampler2DShadow, so both are set
// here.
constexpr std::string_view kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// What the driver's compiler keeps between programs.
struct Compiler {
    bool linked = false;  // a program has been linked since it last let go
};
RunLocal<Compiler> compiler;
struct Heap {
    std::chrono::steady_clock::time_point lastGiven;  // when it last gave back the pages of freed blocks
};
RunLocal<Heap> heap;
RunLocal<Tally> tally;

// Compiles one stage and attaches it to the program. The error is thrown last, when the shader has
// already been handed over, so a failure leaves no stray shader behind.
void Compile(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = std::string(kShaderHeader).append(prelude).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL frees it when the program it is attached to is deleted.
    glDeleteShader(shader);
    if (compiled == 0) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

// These are sized formats, as glTexStorage2D demands.
GLenum StorageOf(Texture::Format format) {
    switch (format) {
        case Texture::Format::Rgba: return GL_RGBA8;
        case Texture::Format::Red: return GL_R8;
        case Texture::Format::ShadowDepth: return GL_DEPTH_COMPONENT16;
    }
    return GL_NONE;
}

// The heap keeps the pages of the blocks freed in it, megabytes once a scene has loaded and the street has merged its
// squares as they came into view; a picture is mapped apart, and would come on top of them. Giving them back takes up
// to a millisecond, and pictures come in bursts, as a scene's first frames make theirs: one is enough for a burst.
void GiveBackFreedPages(bool always = false) {
#ifdef __GLIBC__
    constexpr auto kBurst = std::chrono::milliseconds(100);
    const auto now = std::chrono::steady_clock::now();
    // Counted from the last trim, not from the last picture: with pictures at 0, 40 and 120 ms,
    // those at 0 and 120 trim. A forced trim starts the wait anew as well.
    if (!always && now - heap->lastGiven < kBurst) return;
    malloc_trim(0);
    heap->lastGiven = now;
#endif
}

}  // namespace

const Tally& Counted() { return *tally; }

Name::Name(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_id);
            // Goes down again in the destructor, so it tells how many framebuffers exist now, not
            // how many were ever made.
            ++tally->framebuffers;
            break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
}

// Swapping hands the old GL object to the other Name, whose destructor deletes it.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

Name::~Name() {
    // GL gives no object the name 0, so it stands for holding nothing.
    if (_id == 0) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
        case Kind::Texture: glDeleteTextures(1, &_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_id);
            --tally->framebuffers;
            break;
        case Kind::Program: glDeleteProgram(_id); break;
    }
}

// Both stages get the same prelude, so a definition in it holds for both. If either stage or the
// link fails, the exception leaves the constructor and the member _name still deletes the program.
Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude) {
    // Counts the times the compiler is taken up again, not the programs: three programs in a row
    // add one, and the next after ReleaseCompiler adds another.
    if (!std::exchange(compiler->linked, true)) ++tally->compilerBuilds;
    Compile(_name.Id(), GL_VERTEX_SHADER, prelude, vertex);
    Compile(_name.Id(), GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_name.Id());
    GLint linked = 0;
    glGetProgramiv(_name.Id(), GL_LINK_STATUS, &linked);
    if (linked != 0) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(_name.Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("Two shaders do not link: ") + log.data());
}

void Program::ReleaseCompiler() {
    // Does nothing unless a program was made since the last release, which spares repeated calls
    // the cost of a forced trim.
    if (!std::exchange(compiler->linked, false)) return;
    glReleaseShaderCompiler();
    // Its thousands of small blocks leave holes that the heap would keep resident.
    GiveBackFreedPages(true);
}

void Program::Use() const { glUseProgram(_name.Id()); }

// As with every Set, glUniform writes to the program in use, so Use must have been called on this
// one first.
void Program::Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }

void Program::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }

void Program::Set(const char* uniform, Vec2 value) { glUniform2f(Locate(uniform), value.x, value.y); }

void Program::Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

void Program::Set(const char* uniform, const glm::mat3& value) {
    // GL_FALSE because glm stores matrices by column, as GL expects them.
    glUniformMatrix3fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// Asks the driver once for each name and then searches the remembered ones in order. A uniform
// that the linked program lacks is remembered as -1, which glUniform silently ignores.
int Program::Locate(const char* uniform) {
    for (const auto& [name, location] : _locations) {
        if (name == uniform) return location;
    }
    return _locations.emplace_back(uniform, glGetUniformLocation(_name.Id(), uniform)).second;
}

// Attributes take locations 0, 1, 2 and so on in the order given, which must match the shader's
// inputs. The vertex array is bound first so that it records the index buffer and the attributes.
Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) : _stride(stride) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0. The call also ties the attribute
        // to the vertex buffer bound at this moment.
        glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
        ++location;
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array: with another one bound, the indices
    // would go into that one's buffer.
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
    // Counts vertices, not indices: 65536 of them have 65535 as their highest index, which still
    // fits 16 bits, while 65537 need 32. Every index must be below the vertex count, or narrowing
    // would cut it.
    _shortIndices = vertices.size() / _stride <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
    if (!_shortIndices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
        return;
    }
    // A local copy will do, as glBufferData has read the data by the time it returns.
    const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(narrow).size_bytes()), narrow.data(),
                 GL_STATIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    // GL wants the offset in bytes: index 300 starts at byte 600 with short indices and at 1200
    // with long ones. The width is that of the latest upload.
    const std::size_t offset = firstIndex * (_shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t));
    glBindVertexArray(_layout.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), _shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

Texture::Texture(Size size, Format format, const void* pixels) : _size(size), _format(format) {
    Bind();
    // This storage is immutable: size and format stay for the texture's life, and Write changes
    // just the contents.
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::ShadowDepth) {
        // Sampling through sampler2DShadow is defined only with comparison on; it then returns how
        // far the reference passes the depth test, not the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    if (pixels != nullptr) Write({0, 0}, size, pixels);
}

void Texture::Write(Size corner, Size size, const void* pixels) {
    Bind();
    // Rows are packed without padding. At GL's default alignment of 4, a one-byte picture 3 texels
    // wide would be read as if each row took 4 bytes, and would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _format == Format::Red ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

// OpenGL ES cannot read a texture directly, so it is attached to a passing framebuffer. The result
// has four bytes a texel whatever the format, lowest row first, and the call waits for the GPU to
// finish drawing. The reader's earlier framebuffer is bound again before the temporary one is
// deleted.
std::vector<std::uint8_t> Texture::Read(Size corner, Size size) const {
    constexpr std::size_t kBytesPerTexel = 4;
    std::vector<std::uint8_t> texels(kBytesPerTexel * static_cast<std::size_t>(size.x) *
                                     static_cast<std::size_t>(size.y));
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Name source(Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name.Id(), 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return texels;
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name.Id());
}

Target::Target(Size size, Layout layout) : _size(size), _serial(++tally->targetsMade) {
    // Counts targets made while the compiler still holds its memory, the case ReleaseCompiler
    // exists to prevent.
    if (compiler->linked) ++tally->targetsBesideCompiler;
    GiveBackFreedPages();
    Bind();
    // Both attachments need the same number of samples, or the framebuffer is incomplete. There is
    // no texture here, so the picture has to be copied to another target before a shader can
    // sample it.
    if (layout == Layout::Multisampled) {
        AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
    } else {
        const bool shadow = layout == Layout::Shadow;
        _picture.emplace(size, shadow ? Texture::Format::ShadowDepth : Texture::Format::Rgba);
        glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               _picture->Id(), 0);
    }
    // Zero samples means ordinary storage, to match the texture it stands beside.
    if (layout == Layout::ColorDepth) AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
    Check();
}

// Draws into a texture that belongs to someone else. No ownership is taken, so the texture must
// outlive the target.
Target::Target(const Texture& picture) : _size(picture.Dimensions()), _serial(++tally->targetsMade) {
    if (compiler->linked) ++tally->targetsBesideCompiler;
    GiveBackFreedPages();
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
    Check();
}

// Looks at whichever framebuffer is bound, so it relies on the constructor's Bind. Sizes beyond
// the driver's limits end up here.
void Target::Check() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(_size.x) + "x" +
                                 std::to_string(_size.y));
    }
}

// Attaches to the bound framebuffer, so Bind must come first. The new name is kept in the target,
// which frees it.
void Target::AttachRenderbuffer(unsigned attachment, unsigned format, int samples) {
    const GLuint id = _renderbuffers.emplace_back(Kind::Renderbuffer).Id();
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name.Id());
    glViewport(0, 0, _size.x, _size.y);
}

void Target::BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, _name.Id()); }

void Target::CopyTo(const Target& other) const {
    // Bind sets both the drawing and the reading framebuffer, so it must come before
    // BindForReading, which then turns the reading side back to this target. In the other order
    // the target would be copied onto itself. Afterwards both sides are on the other target.
    other.Bind();
    BindForReading();
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, other._size.x, other._size.y, GL_COLOR_BUFFER_BIT,
                      _size == other._size ? GL_NEAREST : GL_LINEAR);
    other.BindForReading();
}

void Target::CopyTo(const Target& other, Size from, Size to, Size size) const {
    other.Bind();
    BindForReading();
    // One size serves both rectangles, so texels are copied one to one and need no filter.
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    other.BindForReading();
}

}  // namespace engine::gpu
