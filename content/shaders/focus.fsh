// Dims the screen around a spotlight. Its centre (y down) and half size are shares of the screen, which measures u_ratio.
uniform float u_width;
uniform float u_height;
uniform vec2 u_ratio;
uniform vec2 u_center1;
varying vec4 v_color;
varying vec2 v_screen;

const vec4 kShade = vec4(0.17, 0.13, 0.2, 1.0) * 0.68;
const float kCorner = 16.0;
const float kSoftness = 14.0;

void main() {
    vec2 away = abs(vec2(v_screen.x, 1.0 - v_screen.y) - u_center1);
    vec2 outside = (away - vec2(u_width, u_height)) * u_ratio + kCorner;
    gl_FragColor = kShade * smoothstep(0.0, kSoftness, length(max(outside, 0.0)) - kCorner) * v_color;
}
