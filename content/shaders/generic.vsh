// The vertex shader of every program that has none of its own.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_screen; // 0 to 1 across the screen, y up

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_screen = gl_Position.xy * 0.5 + 0.5;
}
