#pragma once

#include "engine/core/math.hpp"

#include <glm/mat3x3.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Owners of OpenGL objects. They are made and destroyed while the window's context exists, so they belong to
// services and are made on the first draw; a component never holds one.
namespace engine::gpu {

using Size = glm::ivec2;

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

// The number by which OpenGL knows one object.
class Name {
public:
    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    unsigned Id() const { return _id; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
};

// A pair of shaders. The sources come without the version and precision lines; `prelude` goes before both.
// Throws when they do not compile.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

    // Once the programs of a frame are linked: the driver's compiler keeps the library of the language's functions,
    // megabytes that are built anew, in a few milliseconds, when another program comes. The heap's pages that it held
    // are given back.
    static void ReleaseCompiler();

    void Use() const;

    // These act on the program in use.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const Mat4& value);

private:
    int Locate(const char* uniform);

    Name _name{Kind::Program};
    std::vector<std::pair<std::string, int>> _locations;
};

// One input of a vertex shader; its location is its place in the list.
struct Attribute {
    enum class Type { Float, UnitByte };

    int components;
    std::size_t offset;
    Type type = Type::Float;
};

// What the driver was asked to hold over the run, for telling how frames went about it.
struct Tally {
    int compilerBuilds = 0;  // the compiler's library is built with the first program after it was let go
    int targetsMade = 0;
    int targetsBesideCompiler = 0;  // made while the compiler's library was held
    int framebuffers = 0;           // living
};
const Tally& Counted();

// Vertices and the indices of their triangles. Indices are given in 32 bits, and kept in 16 where the vertices are few
// enough, which halves the driver's copy of them.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Name _layout{Kind::VertexArray};
    Name _vertices{Kind::Buffer};
    Name _indices{Kind::Buffer};
    std::size_t _stride;
    bool _shortIndices = false;
};

// Filtered linearly and clamped at its edges.
class Texture {
public:
    enum class Format { Rgba, Red, ShadowDepth };

    Texture(Size size, Format format, const void* pixels = nullptr);

    // `pixels` holds tightly packed rows.
    void Write(Size corner, Size size, const void* pixels);
    // The texels of the rectangle in tightly packed rows, as `Write` takes them. Only for `Rgba`.
    std::vector<std::uint8_t> Read(Size corner, Size size) const;
    void Bind(int unit = 0) const;

    Size Dimensions() const { return _size; }
    unsigned Id() const { return _name.Id(); }

private:
    Name _name{Kind::Texture};
    Size _size;
    Format _format;
};

// Something to draw into.
class Target {
public:
    enum class Layout {
        Color,         // a texture alone
        ColorDepth,    // a texture with depth and stencil
        Multisampled,  // colour, depth and stencil that must be copied out to be seen
        Shadow,        // a depth texture alone
    };

    Target(Size size, Layout layout);
    // Draws into `picture`, which must outlive it, with a depth and stencil of its own, as a ColorDepth target would.
    explicit Target(const Texture& picture);

    // Also sets the viewport to the whole target.
    void Bind() const;
    void BindForReading() const;
    // Resolves or scales the colours into `other`, and leaves that bound.
    void CopyTo(const Target& other) const;
    // Copies the colours of the rectangle at `from` into the one of the same size at `to` of `other`, and leaves
    // that bound.
    void CopyTo(const Target& other, Size from, Size to, Size size) const;

    Size Dimensions() const { return _size; }
    // Not for a multisampled target, nor for one that draws into another's picture.
    const Texture& Picture() const { return *_picture; }
    // Tells apart the targets of a run, as their names cannot: the driver gives a freed name to the next.
    int Serial() const { return _serial; }

private:
    void AttachRenderbuffer(unsigned attachment, unsigned format, int samples);
    void Check() const;

    Name _name{Kind::Framebuffer};
    Size _size;
    int _serial;
    std::optional<Texture> _picture;
    std::vector<Name> _renderbuffers;
};

}  // namespace engine::gpu
