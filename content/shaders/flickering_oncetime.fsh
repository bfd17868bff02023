// One flash of u_color, which swells and fades while u_currentTime falls from u_gtime to minus u_gtime.
uniform sampler2D u_texture;
uniform float u_gtime;
uniform float u_currentTime;
uniform vec4 u_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float flash = 1.0 - smoothstep(0.0, max(u_gtime, 0.001), abs(u_currentTime));
    gl_FragColor = vec4(mix(texel.rgb, u_color.rgb * texel.a, flash * u_color.a), texel.a) * v_color;
}
