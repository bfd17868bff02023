// Grey, with the three channels counting alike.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3((texel.r + texel.g + texel.b) / 3.0), texel.a) * v_color;
}
