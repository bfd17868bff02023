// A ring that spreads from positionFx, a share of the screen, and bends the picture behind it.
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
uniform float time;
uniform vec2 positionFx;
varying vec2 v_texCoord;
varying vec4 v_color;

// Lengths are in screen heights.
const float kSpeed = 1.1;
const float kThickness = 0.08;
const float kBend = 0.022;
const float kLife = 0.75;

void main() {
    vec2 squared = vec2(u_texelSize.y / u_texelSize.x, 1.0);
    vec2 away = (v_texCoord - positionFx) * squared;
    float reach = max(length(away), 0.0001);
    float ring = clamp((reach - time * kSpeed) / kThickness, -1.0, 1.0);
    float bend = sin(ring * 3.14159) * kBend * max(1.0 - time / kLife, 0.0);
    gl_FragColor = texture2D(u_texture, v_texCoord - away / reach / squared * bend) * v_color;
}
